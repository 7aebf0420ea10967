// The application icon: a grey stone tablet with a carved sign.

#include "ResourceData.h"
#include "resource.h"

#include "MainIcon.xpm"

const IconResource kMainIcon{IDI_MAIN_ICON, kMainIconXpm};
