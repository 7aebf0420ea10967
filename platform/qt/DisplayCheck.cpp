/*
 * Decides from environment variables whether one of the Qt platforms in question has a display to
 * open. fromProcess takes the snapshot, and missingDisplay works on that alone, so it can be given
 * made-up values. The result is empty when a platform can start, and otherwise a message for the
 * user.
 */
#include "DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::string environmentValue(const char* pszName) {
    // getenv returns null for an unset variable, so unset and empty look the same to the callers.
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}

// "xcb:option=1;wayland" lists xcb and wayland; the options do not matter here.
std::vector<std::string> platformNames(const std::string& strPlatform) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= strPlatform.size()) {
        size_t end = strPlatform.find(';', start);
        if (end == std::string::npos)
            end = strPlatform.size();
        std::string name = strPlatform.substr(start, end - start);
        // Without a colon find returns npos, and the minimum keeps the whole name; "xcb:option=1"
        // is cut to 3 characters.
        name.resize(std::min(name.size(), name.find(':')));
        if (!name.empty())
            names.push_back(name);
        // Steps past the semicolon. After the last piece this is size + 1, which ends the loop.
        start = end + 1;
    }
    return names;
}

bool needsDisplay(std::string_view name) {
    return name == "xcb" || name.starts_with("wayland");
}

// Checks only that the variable is set and does not try to connect. The prefix test also covers
// names such as "wayland-egl", and platforms that need no display pass.
bool canStart(std::string_view name, const DisplayEnvironment& environment) {
    if (name == "xcb")
        return !environment.strDisplay.empty();
    if (name.starts_with("wayland"))
        return !environment.strWaylandDisplay.empty();
    return true;
}

} // namespace

DisplayEnvironment DisplayEnvironment::fromProcess() {
    return {environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
            environmentValue("WAYLAND_DISPLAY")};
}

std::optional<std::string> missingDisplay(const DisplayEnvironment& environment) {
    std::vector<std::string> names = platformNames(environment.strPlatform);
    // Without a choice Qt takes the desktop's own: Wayland where it runs, else X11.
    if (names.empty())
        names = {"wayland", "xcb"};
    bool bAllNeedDisplay = true;
    for (const std::string& name : names) {
        // One usable platform is enough: "xcb;offscreen" passes without DISPLAY, because offscreen
        // can start.
        if (canStart(name, environment))
            return std::nullopt;
        bAllNeedDisplay = bAllNeedDisplay && needsDisplay(name);
    }
    if (!bAllNeedDisplay)
        return std::nullopt;
    return std::string("no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set "
                       "(start it from a desktop session)");
}
