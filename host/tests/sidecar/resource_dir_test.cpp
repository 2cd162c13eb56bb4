#include "sidecar/resource_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace kestrova {
namespace {

TEST(ResourceDirTest, IsTheFolderHoldingTheRunningExecutable) {
  const Result<std::filesystem::path> folder = resource_dir();
  ASSERT_TRUE(folder.ok()) << folder.error();
  EXPECT_TRUE(folder.value().is_absolute());
  EXPECT_TRUE(std::filesystem::is_directory(folder.value()));
  // This test binary is named sidecar_tests and lives in that folder.
  EXPECT_TRUE(std::filesystem::exists(folder.value() / "sidecar_tests"));
}

}  // namespace
}  // namespace kestrova
