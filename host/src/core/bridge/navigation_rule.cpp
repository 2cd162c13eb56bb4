/*
 * Applies the two navigation rules by looking at an address alone: may_start_navigation goes by
 * its scheme, may_show_in_main_frame by its origin.
 */
#include "bridge/navigation_rule.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "bridge/admission.hpp"
#include "bridge/protocol.hpp"

namespace kestrova::bridge {

namespace {

bool has_scheme(std::string_view address, std::string_view scheme) {
  if (address.size() <= scheme.size() || address[scheme.size()] != ':') {
    return false;
  }
  return std::equal(scheme.begin(), scheme.end(), address.begin(), [](char wanted, char given) {
    return wanted == std::tolower(static_cast<unsigned char>(given));
  });
}

bool is_srcdoc(std::string_view about_address) {
  // The caller has already matched "about:", so the cut stays within the text. "about:srcdoc?#x"
  // still counts as srcdoc, "about:blank" does not.
  const std::string_view page = about_address.substr(std::string_view("about:").size());
  return page.substr(0, page.find_first_of("?#")) == "srcdoc";
}

}  // namespace

bool may_start_navigation(std::string_view address) {
  if (has_scheme(address, "file")) {
    return false;  // a dropped file must not replace what a frame shows
  }
  if (has_scheme(address, "about")) {
    return is_srcdoc(address);
  }
  return true;
}

bool may_show_in_main_frame(std::string_view address) {
  // An address without an authority, such as a data: one, has no origin and so compares unequal.
  return origin_of(address) == std::string(kAppOrigin);
}

}  // namespace kestrova::bridge
