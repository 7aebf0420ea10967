/*
 * Feeds missingDisplay a table of environments and checks whether it reports a reason, and that a
 * reason is a single line mentioning the display. The strings of each case are the requested
 * platform, the X11 display and the Wayland display, in that order.
 */
#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Environment {
    const char* name;
    DisplayEnvironment environment;
    // True when a reason is expected. With no platform requested, either display is enough; in
    // "wayland;xcb" with only ":0" set, the second choice still works, so nothing is missing.
    bool bMissing;
};

// Named cases print as their names.
void PrintTo(const Environment& value, std::ostream* pOut) {
    *pOut << value.name;
}

class MissingDisplay : public ::testing::TestWithParam<Environment> {};

TEST_P(MissingDisplay, IsFoundBeforeQtTriesThePlatform) {
    const std::optional<std::string> reason = missingDisplay(GetParam().environment);
    EXPECT_EQ(reason.has_value(), GetParam().bMissing);
    // The check above does not stop the test on a mismatch, so the reason is read only when there
    // is one.
    if (reason) {
        EXPECT_EQ(reason->find('\n'), std::string::npos) << "one line";
        EXPECT_NE(reason->find("display"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, MissingDisplay,
    ::testing::Values(Environment{"NothingSet", {"", "", ""}, true},
                      Environment{"X11Display", {"", ":0", ""}, false},
                      Environment{"WaylandDisplay", {"", "", "wayland-0"}, false},
                      Environment{"XcbWithoutDisplay", {"xcb", "", "wayland-0"}, true},
                      Environment{"XcbWithDisplay", {"xcb", ":1", ""}, false},
                      Environment{"WaylandWithoutDisplay", {"wayland", ":0", ""}, true},
                      Environment{"FallbackToXcb", {"wayland;xcb", ":0", ""}, false},
                      Environment{"PlatformOptionsIgnored", {"xcb:nograb", "", ""}, true},
                      Environment{"OffscreenNeedsNone", {"offscreen", "", ""}, false},
                      Environment{"VncNeedsNone", {"vnc:size=800x600", "", ""}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
