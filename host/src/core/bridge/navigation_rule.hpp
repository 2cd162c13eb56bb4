#pragma once
// Where the frames of an app window may go.
//
// The main frame holds the app and nothing else: a page of another origin (or
// about:blank, data:, a local file) in its place would end the exam page, with
// its socket and its unsaved answers, in a window the student cannot close,
// and could imitate the app. Sub-frames (outside consoles, a map picker) may
// show other origins, but never local files.
//
// WebKit does not say which frame a navigation is for when it asks whether to
// start it, but it does say so when the answer to it arrives. So a navigation
// is checked twice: when it starts, by the rule every frame obeys, and when
// the main frame's answer arrives, by the main frame's rule. about: pages get
// no answer; they are refused when they start (a sub-frame's about:srcdoc
// excepted), since nothing could stop them in the main frame later.

#include <string_view>

namespace kestrova::bridge {

// Whether a navigation of any frame of an app window may start.
bool may_start_navigation(std::string_view address);

// Whether the main frame of an app window may show what `address` answered.
bool may_show_in_main_frame(std::string_view address);

}  // namespace kestrova::bridge
