/*
 * Passes names to validate_app_name in two parameterised groups, one that must be refused with
 * kInvalidAppNameText and one that must be accepted.
 */
#include "sidecar/app_name.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kestrova {
namespace {

class RefusedAppNameTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedAppNameTest, IsRefusedWithTheInvalidNameText) {
  const Status status = validate_app_name(GetParam());
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), kInvalidAppNameText);
}

// The length 10 keeps the zero byte and what follows it (3 + 1 + 6); without it the string would
// end at "nul", a plain name. A backslash is refused as well as a slash.
INSTANTIATE_TEST_SUITE_P(PathLikeNames, RefusedAppNameTest,
                         ::testing::Values(std::string(), std::string("."), std::string(".."),
                                           std::string("a/b"), std::string("a\\b"),
                                           std::string("/abs"), std::string("x/../y"),
                                           std::string("trailing/"),
                                           std::string("nul\0inside", 10)));

class AcceptedAppNameTest : public ::testing::TestWithParam<std::string> {};

TEST_P(AcceptedAppNameTest, IsAccepted) { EXPECT_TRUE(validate_app_name(GetParam()).ok()); }

// "..." and ".hidden" are ordinary file names, so a check that refused each leading dot would be
// too strict.
INSTANTIATE_TEST_SUITE_P(PlainNames, AcceptedAppNameTest,
                         ::testing::Values(std::string("Applications"),
                                           std::string("AppCheckClose"), std::string("..."),
                                           std::string(".hidden"), std::string("name with space")));

}  // namespace
}  // namespace kestrova
