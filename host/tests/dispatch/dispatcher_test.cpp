/*
 * Sends calls through a Dispatcher that sits on the built-in capability set and checks the
 * replies. A call is answered by a handler registered with add(), by the host's own
 * CommandHandler, or by the dispatcher itself with a refusal or a "not found" text. The host's own
 * commands need no grant: "echo" is answered even for a settings window, which holds event
 * operations only. The handlers used here respond before dispatch() returns, and the call() helper
 * depends on that.
 */
#include "dispatch/dispatcher.hpp"

#include <gtest/gtest.h>

#include "capabilities/compiled_capabilities.hpp"

namespace kestrova::dispatch {
namespace {

using commands::Reply;

// The host's own commands: knows one exact name.
class EchoCommand final : public commands::CommandHandler {
 public:
  // Returning true means the call was taken and answered. On false nothing may have been sent,
  // because the dispatcher then gives the answer itself, as it does for "Echo".
  bool handle(const std::string& name, const nlohmann::json& args, const commands::Caller& caller,
              commands::Respond& respond) override {
    if (name != "echo") return false;
    respond(Reply::of_json({{"args", args}, {"label", caller.label}}));
    return true;
  }
};

class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() : capabilities_(capabilities::compiled_capability_set().value()) {}

  // Dispatches one command with the arguments {"a": 1} and an empty payload, and returns its
  // reply. Both locals are captured by reference and read straight after dispatch(), so this works
  // only for handlers that respond at once.
  Reply call(const std::string& command, const std::string& label,
             const std::string& origin = "app://localhost") {
    Reply received = Reply::of_error("never answered");
    int answers = 0;
    commands::Call call{command, {{"a", 1}}, {}, {label, origin}};
    dispatcher_.dispatch(std::move(call), [&](Reply reply) {
      received = std::move(reply);
      ++answers;
    });
    // Exactly one answer is required: with none, the placeholder error would be returned as if it
    // were the reply, and a second one would overwrite the first.
    EXPECT_EQ(answers, 1) << command;
    return received;
  }

  // Members are built in the order they are declared, and dispatcher_ is made from the two above
  // it, so it has to stay last.
  capabilities::CapabilitySet capabilities_;
  EchoCommand own_;
  Dispatcher dispatcher_{capabilities_, own_};
};

// Only fs|exists has a handler here. "tray|new" and "no|such" both lack one but get different
// texts, because the first is in the operation table and the second is not.
TEST_F(DispatcherTest, TheThreeOutcomesKeepTheirTexts) {
  dispatcher_.add("fs|exists", [](commands::Call&, const capabilities::Scope&,
                                  commands::Respond& respond) { respond(Reply::of_json(true)); });
  struct Case {
    const char* command;
    const char* label;
    const char* error;  // nullptr: answered
  };
  const Case cases[] = {
      {"fs|exists", "login", nullptr},
      {"fs|exists", "dialog", nullptr},
      {"fs|exists", "systemSetting", "Command fs|exists not allowed by ACL"},
      {"window|set_focus", "login", "Command window|set_focus not allowed by ACL"},
      {"window|unminimize", "login", "Command window|unminimize not allowed by ACL"},
      {"shell|execute", "login", "Command shell|execute not allowed by ACL"},
      // Admitted but not implemented by this host: the refusal text, too.
      {"tray|new", "login", "Command tray|new not allowed by ACL"},
      {"no|such", "login", "Command no|such not found"},
      {"Echo", "login", "Command Echo not found"},
      {"echo", "systemSetting", nullptr},
  };
  for (const auto& c : cases) {
    const Reply reply = call(c.command, c.label);
    if (c.error == nullptr) {
      EXPECT_EQ(reply.kind, Reply::Kind::Json) << c.command << " from " << c.label;
    } else {
      // Stops at the first reply of the wrong kind, since the error text means something only for
      // an error reply.
      ASSERT_EQ(reply.kind, Reply::Kind::Error) << c.command << " from " << c.label;
      EXPECT_EQ(reply.error, c.error);
    }
  }
}

// The handler is registered and the same command and label are answered in the test above, so the
// refusal can come only from the origin.
TEST_F(DispatcherTest, AnotherOriginIsRefusedEvenForAnAdmittedLabel) {
  dispatcher_.add("fs|exists", [](commands::Call&, const capabilities::Scope&,
                                  commands::Respond& respond) { respond(Reply::of_json(true)); });
  const Reply reply = call("fs|exists", "login", "https://example.com");
  ASSERT_EQ(reply.kind, Reply::Kind::Error);
  EXPECT_EQ(reply.error, "Command fs|exists not allowed by ACL");
}

// The arguments and the label must reach the host's own command just as call() sent them.
TEST_F(DispatcherTest, OwnCommandsSeeTheirArgumentsAndCaller) {
  const Reply reply = call("echo", "mailSetting");
  ASSERT_EQ(reply.kind, Reply::Kind::Json);
  EXPECT_EQ(reply.json["args"]["a"], 1);
  EXPECT_EQ(reply.json["label"], "mailSetting");
}

}  // namespace
}  // namespace kestrova::dispatch
