#pragma once
// Shared helpers of the single-instance tests.

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "instance/instance_address.hpp"
#include "instance/single_instance.hpp"
#include "system/unique_fd.hpp"

namespace kestrova::testing {

// Unique per test and per run, so parallel test processes never collide.
inline std::string unique_key() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return "kestrova-test." + std::to_string(::getpid()) + "." + info->name();
}

// Collects what a primary's serving thread reports.
class Inbox {
 public:
  Primary::HandoverHandler handover_handler() {
    return [this](Handover handover) {
      const std::lock_guard lock(mutex_);
      handovers_.push_back(std::move(handover));
      changed_.notify_all();
    };
  }
  Primary::RejectionHandler rejection_handler() {
    return [this](const Error& error) {
      const std::lock_guard lock(mutex_);
      rejections_.push_back(error.message);
      changed_.notify_all();
    };
  }

  // Generous bound: only a broken implementation ever reaches it, and then the
  // test fails instead of hanging.
  bool wait_for(std::size_t handovers, std::size_t rejections) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] {
      return handovers_.size() >= handovers && rejections_.size() >= rejections;
    });
  }

  std::vector<Handover> handovers() {
    const std::lock_guard lock(mutex_);
    return handovers_;
  }
  std::vector<std::string> rejections() {
    const std::lock_guard lock(mutex_);
    return rejections_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Handover> handovers_;
  std::vector<std::string> rejections_;
};

// A raw client of the primary's socket, for messages no Secondary would send.
inline UniqueFd connect_raw(std::string_view key, uid_t uid) {
  const Result<InstanceAddress> address = instance_address(key, uid);
  if (!address) {
    return {};
  }
  UniqueFd connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (::connect(connection.get(), address.value().as_sockaddr(), address.value().length) != 0) {
    return {};
  }
  return connection;
}

inline bool send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count <= 0) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return ::shutdown(fd, SHUT_WR) == 0;
}

}  // namespace kestrova::testing
