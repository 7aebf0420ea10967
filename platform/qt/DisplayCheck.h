#pragma once

#include <optional>
#include <string>

// What decides whether Qt can open a display, read from the environment before Qt starts.
struct DisplayEnvironment {
    std::string strPlatform;       // QT_QPA_PLATFORM: platform names separated by ';'
    std::string strDisplay;        // DISPLAY, for xcb
    std::string strWaylandDisplay; // WAYLAND_DISPLAY, for wayland

    [[nodiscard]] static DisplayEnvironment fromProcess();
};

// Why no display can be opened, as one line for the user; nothing when one of the platforms
// Qt would try can start. Only xcb and wayland need a display; offscreen and the others don't.
[[nodiscard]] std::optional<std::string> missingDisplay(const DisplayEnvironment& environment);
