#include "bridge/navigation_rule.hpp"

#include <gtest/gtest.h>

namespace kestrova::bridge {
namespace {

struct Address {
  const char* address;
  bool main_frame;  // may the main frame of an app window show it
  bool started;     // may a navigation of any frame to it start
};

class NavigationRule : public ::testing::TestWithParam<Address> {};

TEST_P(NavigationRule, KeepsTheMainFrameOnTheApp) {
  const Address& c = GetParam();
  EXPECT_EQ(may_show_in_main_frame(c.address), c.main_frame) << c.address;
  EXPECT_EQ(may_start_navigation(c.address), c.started) << c.address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, NavigationRule,
    ::testing::Values(
        // The app's own origin, any path.
        Address{"app://localhost/login", true, true},
        Address{"app://localhost/examPaper/index?id=7#q3", true, true},
        Address{"app://localhost/", true, true}, Address{"app://localhost", true, true},
        Address{"APP://LocalHost/login", true, true},
        // Other hosts and ports of the app's scheme.
        Address{"app://localhost.example.com/login", false, true},
        Address{"app://localhost:8080/login", false, true},
        Address{"app://user@localhost/login", false, true}, Address{"app://evil/", false, true},
        Address{"app:/localhost/login", false, true},
        // Other schemes.
        Address{"https://exam.example.com/", false, true},
        Address{"http://127.0.0.1:48080/admin-api/", false, true},
        Address{"http://localhost/", false, true},
        Address{"blob:app://localhost/4b1e0c1c", false, true},
        Address{"mailto:teacher@example.com", false, true},
        Address{"javascript:alert(1)", false, true},
        Address{"data:text/html,<title>app</title>", false, true}, Address{"about", false, true},
        Address{"", false, true},
        // Addresses without an answer to check: refused when they start, but a
        // sub-frame's srcdoc.
        Address{"about:blank", false, false}, Address{"ABOUT:BLANK", false, false},
        Address{"about:blank#top", false, false}, Address{"about:srcdoc", false, true},
        Address{"about:srcdoc#x", false, true}, Address{"about:srcdocs", false, false},
        // Local files, in no frame.
        Address{"file:///home/student/answer.html", false, false},
        Address{"FILE:///etc/passwd", false, false}));

}  // namespace
}  // namespace kestrova::bridge
