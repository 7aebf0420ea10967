/*
 * Defines the version data, in which "1.2.4" repeats the first three numbers.
 */
#include "ResourceData.h"

const VersionResource kVersionInfo{
    {1, 2, 4, 0},
    {1, 2, 4, 0},
    "Freeware",
    "1.2.4",
    "Tavorin, the runeword finder",
    "Copyright (C) 2026 the Tavorin developers",
};
