/*
 * Keeps windows in a map owned by FakeApplication and hands out plain pointers and references to
 * them. The windows share the application's one log through a pointer, so requests made to
 * different windows can be compared as a single ordered list.
 */
#pragma once
// An in-memory window system that records what the shell asks of it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform.hpp"

namespace kestrova::testing {

class FakeWindow final : public platform::Window {
 public:
  explicit FakeWindow(std::string label, std::vector<std::string>* log)
      : label_(std::move(label)), log_(log) {}
  [[nodiscard]] const std::string& label() const override { return label_; }
  Status set_always_on_top(bool on) override { return record("always_on_top", on); }
  Status set_fullscreen(bool on) override { return record("fullscreen", on); }
  Status set_focus() override { return record("focus", true); }

  // A refused request is still logged, because record() appends before it looks at this flag.
  bool fail_everything = false;

 private:
  // set_fullscreen(true) on the window "login" appends "login:fullscreen=1".
  Status record(const std::string& what, bool on) {
    log_->push_back(label_ + ":" + what + "=" + (on ? "1" : "0"));
    if (fail_everything) return Error{"refused by the fake window system"};
    return ok_status();
  }
  std::string label_;
  std::vector<std::string>* log_;
};

class FakeApplication final : public platform::Application {
 public:
  FakeWindow& add(const std::string& label) {
    auto window = std::make_unique<FakeWindow>(label, &log);
    auto& ref = *window;
    // Moving the pointer leaves the window where it is, so ref stays valid. Adding the same label
    // again destroys the earlier window and ends the references to it.
    windows_[label] = std::move(window);
    return ref;
  }
  platform::Window* window(std::string_view label) override {
    auto found = windows_.find(std::string(label));
    return found != windows_.end() ? found->second.get() : nullptr;
  }
  // Runs the task before returning, so tests need no event loop.
  void post_to_main(std::function<void()> task) override { task(); }

  std::vector<std::string> log;

 private:
  std::map<std::string, std::unique_ptr<FakeWindow>> windows_;
};

}  // namespace kestrova::testing
