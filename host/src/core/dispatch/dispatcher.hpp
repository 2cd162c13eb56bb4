#pragma once
// Routes a page's call. An identifier of the capability set's table is a
// facility operation: it runs only when the set admits it for the calling
// window and origin, with the scope the set grants. Any other identifier is
// offered to the host's own commands; what nobody takes is not found.

#include <functional>
#include <map>
#include <string>

#include "capabilities/capability_set.hpp"
#include "commands/command_handler.hpp"
#include "commands/reply.hpp"

namespace kestrova::dispatch {

// A facility operation; answers through `respond` exactly once, possibly later
// and from another thread (it then moves `call` and `respond` away first).
using Operation = std::function<void(commands::Call& call, const capabilities::Scope& scope,
                                     commands::Respond& respond)>;

class Dispatcher {
 public:
  Dispatcher(const capabilities::CapabilitySet& capabilities,
             commands::CommandHandler& own_commands)
      : capabilities_(capabilities), own_commands_(own_commands) {}

  // Registers the implementation of an operation of the table. Operations the
  // front end never calls may stay unregistered: they answer the ACL refusal.
  void add(const std::string& operation, Operation implementation);

  void dispatch(commands::Call call, commands::Respond respond) const;

 private:
  const capabilities::CapabilitySet& capabilities_;
  commands::CommandHandler& own_commands_;
  std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace kestrova::dispatch
