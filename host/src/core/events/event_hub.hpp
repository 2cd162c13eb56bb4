#pragma once
// Who listens to which host event. Pages register listeners by the id of a
// handler of their own; an emitted event is delivered to every window that has
// a matching listener, naming the handlers that should run.
//
// A listener without a target hears every emission of its event; a listener
// with a target label hears emissions to all windows and emissions to that
// label.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::events {

struct Listener {
  std::string window;                 // label of the window whose page listens
  std::string event;                  // event name
  std::optional<std::string> target;  // label the listener is bound to, if any
  std::uint64_t handler = 0;          // the page's handler id
};

struct Delivery {
  std::string window;
  std::vector<std::uint64_t> handlers;
};

// Event names are non-empty and made of letters, digits and "-/:_".
bool is_valid_event_name(std::string_view name);

// Safe to use from any thread.
class EventHub {
 public:
  void listen(Listener listener);
  void unlisten(std::string_view window, std::string_view event, std::uint64_t handler);
  // A closed window's listeners go with it.
  void forget_window(std::string_view window);

  // The windows to deliver to, in the order their first listener registered.
  // `target` empty: an emission to all windows.
  [[nodiscard]] std::vector<Delivery> deliveries(std::string_view event,
                                                 const std::optional<std::string>& target) const;

 private:
  mutable std::mutex mutex_;
  std::vector<Listener> listeners_;
};

}  // namespace kestrova::events
