#pragma once

// The keys the page hands to the presenter, numbered as the platform's virtual keys, and the
// modifiers held with them (PageConstants.def, shared with the page's script).
enum WebKey : int {
#define PAGE_KEY(name, value) kKey##name = (value),
#include "PageConstants.def"
};

enum WebModifier : int {
#define PAGE_MODIFIER(name, value) kMod##name = (value),
#include "PageConstants.def"
};

// The picture of a message box.
enum WebBoxIcon : int {
#define PAGE_ICON(name, value) kIcon##name = (value),
#include "PageConstants.def"
};
