#pragma once

#include "Messages.h"
#include "Resources.h"

// The program's resources, one definition each.
extern const DialogTemplate kMainDialogTemplate;
extern const IconResource kMainIcon;
extern const VersionResource kVersionInfo;
