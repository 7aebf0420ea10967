#pragma once

// The keys the page hands to the presenter, numbered as the platform's virtual keys, and the
// modifiers held with them.
enum WebKey : int {
    kKeyNone = 0,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
    kKeyF1 = 112,
    kKeyF4 = 115,
};

enum WebModifier : int {
    kModShift = 1,
    kModCtrl = 2,
    kModAlt = 4,
};
