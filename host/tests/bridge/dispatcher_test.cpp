/*
 * Runs commands through a Dispatcher that has a single handler and checks the reply. dispatch_once
 * does the call for both tests and also verifies that exactly one answer arrives, whether or not
 * the handler took the command.
 */
#include "commands/dispatcher.hpp"

#include <gtest/gtest.h>

namespace kestrova::commands {
namespace {

// Handles one exact command name, echoing its arguments and caller.
class EchoCommand final : public CommandHandler {
 public:
  bool handle(const std::string& name, const nlohmann::json& args, const Caller& caller,
              Respond& respond) override {
    // Returning false without calling respond leaves the answer to the dispatcher; answering here
    // as well would make two.
    if (name != "echo") return false;
    respond(Reply::of_json({{"args", args}, {"label", caller.label}}));
    return true;
  }
};

Reply dispatch_once(const Dispatcher& dispatcher, const std::string& name) {
  Reply received = Reply::of_error("never answered");
  int answers = 0;
  dispatcher.dispatch(name, nlohmann::json{{"a", 1}}, Caller{"login", "app://localhost"},
                      [&](Reply reply) {
                        received = std::move(reply);
                        ++answers;
                      });
  // The count is read as soon as dispatch returns, so the answer must come during the call, not
  // later.
  EXPECT_EQ(answers, 1) << name;
  return received;
}

TEST(Dispatcher, OwnCommandIsAnsweredByItsHandler) {
  EchoCommand own;
  const Dispatcher dispatcher(own);
  const Reply reply = dispatch_once(dispatcher, "echo");
  ASSERT_EQ(reply.kind, Reply::Kind::Json);
  EXPECT_EQ(reply.json["args"]["a"], 1);
  EXPECT_EQ(reply.json["label"], "login");
}

TEST(Dispatcher, AnyOtherNameIsNotFoundWithThatName) {
  EchoCommand own;
  const Dispatcher dispatcher(own);
  // Names must match exactly: a capital letter or a trailing space already makes "echo" a
  // different command, and the error repeats the name unchanged.
  for (const std::string name : {"Echo", "echo ", "", "run_sidecar"}) {
    const Reply reply = dispatch_once(dispatcher, name);
    ASSERT_EQ(reply.kind, Reply::Kind::Error);
    EXPECT_EQ(reply.error, "Command " + name + " not found");
  }
}

}  // namespace
}  // namespace kestrova::commands
