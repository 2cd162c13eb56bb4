/*
 * Receives hand-overs on one background thread. start() stores the handlers and the stop event
 * before it launches the thread, which takes a connection, checks the peer's user id, reads to end
 * of file, decodes the message and passes it to a handler. Each wait also watches the stop event,
 * which stop() signals before it joins the thread and closes the listener. The thread works on the
 * heap-allocated Server, so the Primary that owns it can be moved meanwhile.
 */
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>

#include "instance/peer_uid.hpp"
#include "instance/single_instance.hpp"

namespace kestrova {
namespace {

// A later copy sends its message right after connecting; one that stays
// silent longer is dropped so that it cannot block the copies behind it.
constexpr std::chrono::milliseconds kMessageDeadline{2000};
// Pause after an unexpected accept failure (for example out of descriptors)
// so that a connection that cannot be taken does not spin the thread.
constexpr int kAcceptRetryPauseMs = 200;

std::string system_message(int error_number) {
  return std::generic_category().message(error_number);
}

enum class Wait { ready, stopped, timed_out, failed };

// Waits until `fd` is readable or the stop event fires.
Wait wait_readable(int fd, int stop_event, int timeout_ms) {
  std::array<pollfd, 2> watched{{{fd, POLLIN, 0}, {stop_event, POLLIN, 0}}};
  int ready = 0;
  do {
    ready = ::poll(watched.data(), watched.size(), timeout_ms);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0) {
    return Wait::failed;
  }
  // Looked at before the descriptor, so that a stop wins over a connection or data that is ready
  // at the same moment.
  if (watched[1].revents != 0) {
    return Wait::stopped;
  }
  // A hang-up or error on `fd` also counts as ready; the accept or read that follows then meets
  // it.
  return ready == 0 ? Wait::timed_out : Wait::ready;
}

}  // namespace

struct Primary::Server {
  UniqueFd listener;
  UniqueFd stop_event;
  std::thread thread;
  bool started = false;
  HandoverHandler on_handover;
  RejectionHandler on_rejected;

  void serve() {
    while (true) {
      // A timeout of -1 waits without limit, so timed_out does not occur here.
      switch (wait_readable(listener.get(), stop_event.get(), -1)) {
        case Wait::stopped:
          return;
        case Wait::failed:
          on_rejected(Error{"Single-instance listener failed: " + system_message(errno)});
          return;
        case Wait::ready:
        case Wait::timed_out:
          break;
      }
      UniqueFd connection(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!connection.valid()) {
        // Passing conditions, such as a signal or a connection that vanished between poll and
        // accept: wait again without a report.
        if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) {
          continue;
        }
        on_rejected(Error{"Cannot accept a hand-over: " + system_message(errno)});
        // With the stop event in both places this is a pause of 200 ms that a stop cuts short.
        if (wait_readable(stop_event.get(), stop_event.get(), kAcceptRetryPauseMs) ==
            Wait::stopped) {
          return;
        }
        continue;
      }
      if (!serve_one(connection.get())) {
        return;
      }
    }
  }

  // Returns false when the stop event fired meanwhile.
  bool serve_one(int connection) {
    const Result<uid_t> uid = peer_uid(connection);
    if (!uid) {
      on_rejected(Error{uid.error()});
      return true;
    }
    // An abstract socket has no file permissions to keep other users out, so the user id is
    // compared before any byte is read.
    if (uid.value() != ::geteuid()) {
      on_rejected(
          Error{"Hand-over from another user (uid " + std::to_string(uid.value()) + ") ignored"});
      return true;
    }
    std::string message;
    std::array<char, 4096> buffer{};
    // One deadline covers the whole message, not each read: if the first bytes come after 1500 ms,
    // 500 ms are left for the rest.
    const auto deadline = std::chrono::steady_clock::now() + kMessageDeadline;
    while (true) {
      const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // Clamped at 0 because a negative timeout would make poll wait forever; with 0 it still
      // reports data that has already arrived.
      const Wait wait =
          wait_readable(connection, stop_event.get(),
                        static_cast<int>(std::max<std::int64_t>(0, remaining.count())));
      if (wait == Wait::stopped) {
        return false;
      }
      if (wait == Wait::timed_out) {
        on_rejected(Error{"Hand-over message not completed in time"});
        return true;
      }
      if (wait == Wait::failed) {
        on_rejected(Error{"Cannot read a hand-over: " + system_message(errno)});
        return true;
      }
      const ssize_t count = ::read(connection, buffer.data(), buffer.size());
      if (count == 0) {
        break;
      }
      if (count < 0) {
        if (errno == EINTR || errno == EAGAIN) {
          continue;
        }
        on_rejected(Error{"Cannot read a hand-over: " + system_message(errno)});
        return true;
      }
      message.append(buffer.data(), static_cast<std::size_t>(count));
      // Checked after each append, so the text outgrows the limit by at most one buffer: 65536
      // bytes pass, 65537 are refused.
      if (message.size() > kMaxHandoverMessageBytes) {
        on_rejected(Error{"Hand-over message exceeds " + std::to_string(kMaxHandoverMessageBytes) +
                          " bytes"});
        return true;
      }
    }
    Result<Handover> handover = decode_handover(message);
    if (!handover) {
      on_rejected(Error{handover.error()});
      return true;
    }
    on_handover(std::move(handover).value());
    return true;
  }
};

Primary::Primary(UniqueFd listener) : server_(std::make_unique<Server>()) {
  server_->listener = std::move(listener);
}

Primary::Primary(Primary&&) noexcept = default;

Primary& Primary::operator=(Primary&& other) noexcept {
  if (this != &other) {
    // Ends this object's own thread first; destroying a Server whose std::thread is still joinable
    // would terminate the process.
    stop();
    server_ = std::move(other.server_);
  }
  return *this;
}

Primary::~Primary() { stop(); }

Status Primary::start(HandoverHandler on_handover, RejectionHandler on_rejected) {
  // A moved-from Primary has no Server and a stopped one counts as started, so both are refused
  // here too.
  if (!server_ || server_->started) {
    return Error{"The single-instance listener was already started"};
  }
  if (!on_handover || !on_rejected) {
    return Error{"The single-instance listener needs both handlers"};
  }
  UniqueFd stop_event(::eventfd(0, EFD_CLOEXEC));
  if (!stop_event.valid()) {
    return Error{"Cannot create the single-instance stop event: " + system_message(errno)};
  }
  server_->stop_event = std::move(stop_event);
  server_->on_handover = std::move(on_handover);
  server_->on_rejected = std::move(on_rejected);
  server_->started = true;
  // The thread gets the Server's address and not `this`, which would no longer lead to the Server
  // after a move.
  Server* server = server_.get();
  server_->thread = std::thread([server] { server->serve(); });
  return ok_status();
}

// Must not be called from a handler, because the serving thread would then try to join itself.
void Primary::stop() {
  if (!server_) {
    return;
  }
  if (server_->thread.joinable()) {
    const std::uint64_t signal = 1;
    // eventfd writes of 8 bytes cannot be partial; a failure would leave the
    // thread running, and join below would then hang, so it must not fail.
    while (::write(server_->stop_event.get(), &signal, sizeof(signal)) < 0 && errno == EINTR) {
    }
    server_->thread.join();
  }
  server_->started = true;  // a stopped listener cannot be started again
  // Closed only after the join, since the thread uses the listener until it ends.
  server_->listener.reset();
}

}  // namespace kestrova
