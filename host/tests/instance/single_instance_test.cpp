/*
 * Runs the single-instance life cycle inside one process: acquire a key, start the primary, hand
 * over from a secondary, and stop. The primary reports from its own thread into an Inbox, so tests
 * wait on the inbox before they read it. The inbox is declared before the primary and so destroyed
 * after it, since the handlers point into it. Raw socket clients supply the bad or silent peers
 * that a Secondary would not produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "instance/single_instance.hpp"
#include "instance_test_support.hpp"

namespace kestrova {
namespace {

using testing::Inbox;
using testing::unique_key;

// Uses EXPECT because GoogleTest's ASSERT macros need a function returning void. If the key is
// already held, std::get throws and the calling test fails.
Primary take_primary(const std::string& key) {
  Result<Acquired> acquired = acquire(key);
  EXPECT_TRUE(acquired.ok()) << acquired.error();
  EXPECT_TRUE(std::holds_alternative<Primary>(acquired.value()));
  return std::get<Primary>(std::move(acquired).value());
}

TEST(SingleInstanceTest, SecondCopyHandsItsArgumentsAndFolderToTheFirst) {
  const std::string key = unique_key();
  Inbox inbox;  // outlives the primary whose thread calls into it
  Primary primary = take_primary(key);
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());

  Result<Acquired> second = acquire(key);
  ASSERT_TRUE(second.ok()) << second.error();
  ASSERT_TRUE(std::holds_alternative<Secondary>(second.value()));
  const Handover sent{{"/opt/kestrova/kestrova", "--exam", "42"}, "/home/student"};
  const Status handed = std::get<Secondary>(second.value()).hand_over(sent);
  ASSERT_TRUE(handed.ok()) << handed.error();

  // A successful hand_over only means that the message was sent; delivery happens later on the
  // primary's thread.
  ASSERT_TRUE(inbox.wait_for(1, 0));
  EXPECT_EQ(inbox.handovers(), std::vector<Handover>{sent});
  EXPECT_TRUE(inbox.rejections().empty());
}

// The primary holds the key from acquire on, but handles nothing until start. A copy launched in
// between can still connect and send, and its message must wait rather than be lost.
TEST(SingleInstanceTest, HandOverMadeBeforeStartIsDeliveredOnStart) {
  const std::string key = unique_key();
  Inbox inbox;
  Primary primary = take_primary(key);
  Result<Acquired> second = acquire(key);
  ASSERT_TRUE(second.ok()) << second.error();
  ASSERT_TRUE(std::get<Secondary>(second.value()).hand_over({{"early"}, "/"}).ok());

  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());
  ASSERT_TRUE(inbox.wait_for(1, 0));
  EXPECT_EQ(inbox.handovers(), (std::vector<Handover>{{{"early"}, "/"}}));
}

// The primary is never started here, so the first success does not depend on anyone reading the
// message.
TEST(SingleInstanceTest, SecondaryHandsOverOnlyOnce) {
  const std::string key = unique_key();
  Primary primary = take_primary(key);
  Result<Acquired> second = acquire(key);
  ASSERT_TRUE(second.ok()) << second.error();
  auto& secondary = std::get<Secondary>(second.value());
  ASSERT_TRUE(secondary.hand_over({{}, "/"}).ok());
  const Status again = secondary.hand_over({{}, "/"});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "Hand-over already sent; the connection is closed");
}

TEST(SingleInstanceTest, PrimaryStartsOnlyOnce) {
  Inbox inbox;
  Primary primary = take_primary(unique_key());
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());
  const Status again = primary.start(inbox.handover_handler(), inbox.rejection_handler());
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error(), "The single-instance listener was already started");
}

TEST(SingleInstanceTest, KeyIsFreeAgainOnceThePrimaryIsGone) {
  const std::string key = unique_key();
  {
    Inbox inbox;
    Primary primary = take_primary(key);
    // Leaving this block destroys the primary while it is serving, without a call to stop.
    ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());
  }
  Primary next = take_primary(key);
  // Here stop alone must free the key, because next is still alive when the key is taken again.
  next.stop();
  take_primary(key);
}

TEST(SingleInstanceTest, DifferentKeysDoNotMeet) {
  const std::string key = unique_key();
  // Both primaries are alive at once. If the keys shared a socket, the second acquire would give a
  // Secondary and take_primary would fail.
  const Primary first = take_primary(key + ".a");
  const Primary second = take_primary(key + ".b");
}

TEST(SingleInstanceTest, InvalidKeyIsAnError) {
  const Result<Acquired> acquired = acquire(std::string(200, 'k'));
  ASSERT_FALSE(acquired.ok());
  EXPECT_NE(acquired.error().find("too long"), std::string::npos);
}

// The same race as between processes, but here the contenders share one process and one user id.
TEST(SingleInstanceTest, ConcurrentAcquiresFromThreadsYieldExactlyOnePrimary) {
  const std::string key = unique_key();
  constexpr std::size_t kThreads = 8;
  // The slots exist before the threads start, so the vector never reallocates and each thread
  // writes only its own element. They also keep the winning primary alive, so the key is not freed
  // while others still try.
  std::vector<std::optional<Result<Acquired>>> outcomes(kThreads);
  {
    // A jthread joins in its destructor, so after this block every outcome is set and can be read
    // without a lock.
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (std::size_t index = 0; index < kThreads; ++index) {
      threads.emplace_back([&outcomes, &key, index] { outcomes[index].emplace(acquire(key)); });
    }
  }
  std::size_t primaries = 0;
  std::size_t secondaries = 0;
  for (const auto& outcome : outcomes) {
    ASSERT_TRUE(outcome->ok()) << outcome->error();
    primaries += std::holds_alternative<Primary>(outcome->value()) ? 1 : 0;
    secondaries += std::holds_alternative<Secondary>(outcome->value()) ? 1 : 0;
  }
  EXPECT_EQ(primaries, 1U);
  EXPECT_EQ(secondaries, kThreads - 1);
}

struct RejectedCase {
  const char* name;
  std::string message;
  std::string expected_rejection;
};

// Each case sends a whole message over a raw connection, then checks that an ordinary hand-over
// still gets through.
class RejectedHandoverTest : public ::testing::TestWithParam<RejectedCase> {};

// After refusing a bad message the primary goes on serving.
TEST_P(RejectedHandoverTest, IsReportedAndServingContinues) {
  const std::string key = unique_key();
  Inbox inbox;
  Primary primary = take_primary(key);
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());

  const UniqueFd bad = testing::connect_raw(key, ::geteuid());
  ASSERT_TRUE(bad.valid());
  // send_all also shuts down the sending side, which marks the end of the message while the
  // connection stays open.
  ASSERT_TRUE(testing::send_all(bad.get(), GetParam().message));
  ASSERT_TRUE(inbox.wait_for(0, 1));
  EXPECT_EQ(inbox.rejections(), std::vector<std::string>{GetParam().expected_rejection});

  Result<Acquired> good = acquire(key);
  ASSERT_TRUE(good.ok()) << good.error();
  ASSERT_TRUE(std::get<Secondary>(good.value()).hand_over({{"after"}, "/"}).ok());
  // The counts are totals, so this waits for the new hand-over on top of the earlier rejection.
  ASSERT_TRUE(inbox.wait_for(1, 1));
  EXPECT_EQ(inbox.handovers(), (std::vector<Handover>{{{"after"}, "/"}}));
}

// The oversized message is valid JSON, so only its size can be the reason. Its argument alone
// fills the limit, and the 31 bytes of JSON around it take it over.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedHandoverTest,
    ::testing::Values(RejectedCase{"Malformed", "not json",
                                   "Malformed hand-over message: not a JSON object"},
                      RejectedCase{"Oversized",
                                   R"({"args":[")" + std::string(kMaxHandoverMessageBytes, 'x') +
                                       R"("],"working_dir":"/"})",
                                   "Hand-over message exceeds 65536 bytes"}),
    [](const ::testing::TestParamInfo<RejectedCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(SingleInstanceTest, SilentPeerIsDroppedAndServingContinues) {
  const std::string key = unique_key();
  Inbox inbox;
  Primary primary = take_primary(key);
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());

  // The connection stays open and unused to the end of the test. Closing it would end the message,
  // and the time limit would not be what drops the peer.
  const UniqueFd silent = testing::connect_raw(key, ::geteuid());
  ASSERT_TRUE(silent.valid());
  Result<Acquired> good = acquire(key);
  ASSERT_TRUE(good.ok()) << good.error();
  ASSERT_TRUE(std::get<Secondary>(good.value()).hand_over({{"behind"}, "/"}).ok());

  // Waits for both events, because the test does not depend on which is reported first.
  ASSERT_TRUE(inbox.wait_for(1, 1));
  EXPECT_EQ(inbox.rejections(),
            std::vector<std::string>{"Hand-over message not completed in time"});
  EXPECT_EQ(inbox.handovers(), (std::vector<Handover>{{{"behind"}, "/"}}));
}

// The peer never sends or closes, so stop has to end the serving thread by itself.
TEST(SingleInstanceTest, StopEndsServingEvenWhileAPeerIsSilent) {
  const std::string key = unique_key();
  Inbox inbox;
  Primary primary = take_primary(key);
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());
  const UniqueFd silent = testing::connect_raw(key, ::geteuid());
  ASSERT_TRUE(silent.valid());
  primary.stop();
  // Dropping a peer because of stop is not reported as a rejection. Reading right after stop also
  // relies on no report arriving later.
  EXPECT_TRUE(inbox.rejections().empty());
  take_primary(key);
}

}  // namespace
}  // namespace kestrova
