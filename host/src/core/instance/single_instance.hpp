#pragma once
// One running copy per user and application key. The first copy to claim the
// key becomes the Primary and receives what later copies hand over; a later
// copy gets a Secondary, hands over its arguments and working folder, and ends.
// If acquire fails, the caller goes on as an ordinary copy (this includes a
// copy started while the first is still claiming the key).

#include <functional>
#include <memory>
#include <string_view>
#include <variant>

#include "instance/handover_message.hpp"
#include "result.hpp"
#include "system/unique_fd.hpp"

namespace kestrova {

class Primary;
class Secondary;
using Acquired = std::variant<Primary, Secondary>;

// Claims `key` for the current user, or connects to the copy that holds it.
Result<Acquired> acquire(std::string_view key);

class Primary {
 public:
  using HandoverHandler = std::function<void(Handover)>;
  // Told about each connection that was refused: another user's, a malformed,
  // oversized or unfinished message.
  using RejectionHandler = std::function<void(const Error&)>;

  Primary(Primary&&) noexcept;
  Primary& operator=(Primary&&) noexcept;
  Primary(const Primary&) = delete;
  Primary& operator=(const Primary&) = delete;
  ~Primary();  // stop()

  // Serves hand-overs on a thread of its own; both handlers are called from
  // that thread, one connection at a time, and must not throw. Connections
  // made before start() wait in the queue. Fails when called a second time.
  Status start(HandoverHandler on_handover, RejectionHandler on_rejected);

  // Ends the serving thread and gives up the key, so that a copy started
  // afterwards becomes the primary. Idempotent. Call start() and stop() from
  // the same thread.
  void stop();

 private:
  friend Result<Acquired> acquire(std::string_view key);
  explicit Primary(UniqueFd listener);

  struct Server;
  std::unique_ptr<Server> server_;
};

class Secondary {
 public:
  // Sends the hand-over to the primary; the connection is closed afterwards,
  // so a second call fails.
  Status hand_over(const Handover& handover);

 private:
  friend Result<Acquired> acquire(std::string_view key);
  explicit Secondary(UniqueFd connection) : connection_(std::move(connection)) {}

  UniqueFd connection_;
};

}  // namespace kestrova
