# The version record's fields: the one source from which the build's version, the version
# resource, the desktop entry and the AppStream metainfo are made. Read before project().
set(TAVORIN_VERSION_MAJOR 1)
set(TAVORIN_VERSION_MINOR 2)
set(TAVORIN_VERSION_PATCH 4)
set(TAVORIN_VERSION_BUILD 0)
set(TAVORIN_COMMENTS "Freeware")
set(TAVORIN_FILE_DESCRIPTION "Tavorin, the runeword finder")
set(TAVORIN_LEGAL_COPYRIGHT "Copyright (C) 2026 the Tavorin developers")
set(TAVORIN_RELEASE_DATE "2026-12-22")
# One line on what the program does, for menus, software centres and packages.
set(TAVORIN_SUMMARY "List the runewords you can make from your runes")

set(TAVORIN_VERSION "${TAVORIN_VERSION_MAJOR}.${TAVORIN_VERSION_MINOR}.${TAVORIN_VERSION_PATCH}")
# The main dialog's caption, also for the tests that look for the window by it.
set(TAVORIN_CAPTION "Tavorin v${TAVORIN_VERSION}")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/caption.txt" CONTENT "${TAVORIN_CAPTION}")

# The version resource reads the same fields from a generated header.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/VersionFields.h" CONTENT [[
#pragma once
// Generated from res/version.cmake.
#define TAVORIN_VERSION_MAJOR @TAVORIN_VERSION_MAJOR@
#define TAVORIN_VERSION_MINOR @TAVORIN_VERSION_MINOR@
#define TAVORIN_VERSION_PATCH @TAVORIN_VERSION_PATCH@
#define TAVORIN_VERSION_BUILD @TAVORIN_VERSION_BUILD@
#define TAVORIN_VERSION_TEXT "@TAVORIN_VERSION@"
#define TAVORIN_CAPTION "@TAVORIN_CAPTION@"
#define TAVORIN_COMMENTS "@TAVORIN_COMMENTS@"
#define TAVORIN_FILE_DESCRIPTION "@TAVORIN_FILE_DESCRIPTION@"
#define TAVORIN_LEGAL_COPYRIGHT "@TAVORIN_LEGAL_COPYRIGHT@"
]] @ONLY)
include_directories("${CMAKE_BINARY_DIR}/generated")
