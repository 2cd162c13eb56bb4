/*
 * Checks how a key and a user id become the address of a Unix socket in Linux's abstract
 * namespace. The name is the key, a dot and the uid, placed after a leading NUL byte. The
 * remaining tests pin the limits on the key's length.
 */
#include "instance/instance_address.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kestrova {
namespace {

TEST(InstanceAddressTest, IsAnAbstractNameOfKeyAndUser) {
  const Result<InstanceAddress> address = instance_address("com.morvath.app", 1000);
  ASSERT_TRUE(address.ok()) << address.error();
  const sockaddr_un& raw = address.value().address;
  EXPECT_EQ(raw.sun_family, AF_UNIX);
  EXPECT_EQ(raw.sun_path[0], '\0');
  // The address length also counts the bytes before sun_path and the leading NUL. Taking both away
  // leaves 20 here: 15 for the key and 5 for ".1000".
  const std::size_t name_length = address.value().length - offsetof(sockaddr_un, sun_path) - 1;
  EXPECT_EQ(std::string(&raw.sun_path[1], name_length), "com.morvath.app.1000");
}

TEST(InstanceAddressTest, DiffersPerUser) {
  const Result<InstanceAddress> first = instance_address("k", 1000);
  const Result<InstanceAddress> second = instance_address("k", 1001);
  ASSERT_TRUE(first.ok() && second.ok());
  // Both names begin with NUL, so they are built with a length; as C strings they would both be
  // empty.
  EXPECT_NE(std::string(first.value().address.sun_path, first.value().length),
            std::string(second.value().address.sun_path, second.value().length));
}

TEST(InstanceAddressTest, LongestKeyThatFitsIsAccepted) {
  // 107 name bytes: key + "." + "0".
  EXPECT_TRUE(instance_address(std::string(105, 'k'), 0).ok());
}

// One byte more than the longest accepted key: 106 + 1 + 1 makes 108.
TEST(InstanceAddressTest, KeyTooLongForTheSocketNameIsRefused) {
  const Result<InstanceAddress> address = instance_address(std::string(106, 'k'), 0);
  ASSERT_FALSE(address.ok());
  EXPECT_EQ(address.error(),
            "Single-instance key is too long: the socket name allows 107 bytes including the "
            "user id");
}

TEST(InstanceAddressTest, EmptyKeyIsRefused) {
  const Result<InstanceAddress> address = instance_address("", 0);
  ASSERT_FALSE(address.ok());
  EXPECT_EQ(address.error(), "Single-instance key must not be empty");
}

}  // namespace
}  // namespace kestrova
