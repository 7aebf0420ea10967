// The one application object, made during static initialisation.

#include "RuneApp.h"

CRuneApp theApp;
