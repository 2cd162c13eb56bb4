/*
 * Keeps one flat list of listeners in registration order and works out, for an emitted event,
 * which windows get it and with which handler ids. It sends nothing itself: `deliveries` returns
 * copies, so the caller acts on them after the mutex is released.
 */
#include "events/event_hub.hpp"

#include <algorithm>

#include "text/plain_name.hpp"

namespace kestrova::events {

bool is_valid_event_name(std::string_view name) { return is_plain_name(name); }

void EventHub::listen(Listener listener) {
  const std::scoped_lock lock(mutex_);
  listeners_.push_back(std::move(listener));
}

void EventHub::unlisten(std::string_view window, std::string_view event, std::uint64_t handler) {
  const std::scoped_lock lock(mutex_);
  // Removes every match, so a listener registered twice goes in one call; no match is not an
  // error.
  std::erase_if(listeners_, [&](const Listener& l) {
    return l.window == window && l.event == event && l.handler == handler;
  });
}

void EventHub::forget_window(std::string_view window) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(listeners_, [&](const Listener& l) { return l.window == window; });
}

std::vector<Delivery> EventHub::deliveries(std::string_view event,
                                           const std::optional<std::string>& target) const {
  const std::scoped_lock lock(mutex_);
  std::vector<Delivery> result;
  for (const auto& listener : listeners_) {
    if (listener.event != event) continue;
    // A listener bound to "a" is skipped only when the emission names another label, such as "b".
    const bool hears = !target || !listener.target || *listener.target == *target;
    if (!hears) continue;
    auto found = std::find_if(result.begin(), result.end(),
                              [&](const Delivery& d) { return d.window == listener.window; });
    if (found == result.end()) {
      result.push_back({listener.window, {listener.handler}});
    } else {
      found->handlers.push_back(listener.handler);
    }
  }
  return result;
}

}  // namespace kestrova::events
