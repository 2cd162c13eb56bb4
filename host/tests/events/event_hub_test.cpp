/*
 * Checks which texts count as event names and how an event hub picks the receivers of an emission.
 * Before each hub test, four registrations are made from a window, an event, an optional target
 * label and a handler number. The tests then ask for deliveries, which come grouped by window with
 * the handler numbers inside; one of them first takes registrations away.
 */
#include "events/event_hub.hpp"

#include <gtest/gtest.h>

namespace kestrova::events {
namespace {

using Handlers = std::vector<std::uint64_t>;

TEST(EventName, AcceptsTheUsualAlphabet) {
  for (const char* good : {"trigger-action", "windows-system-kaodian-form-success",
                           "kestrova://created", "a_b/c:d", "X9"}) {
    EXPECT_TRUE(is_valid_event_name(good)) << good;
  }
  for (const char* bad : {"", "a b", "a\"b", "a<b", "事件"}) {
    EXPECT_FALSE(is_valid_event_name(bad)) << bad;
  }
}

class EventHubTest : public ::testing::Test {
 protected:
  // Handlers 1 and 2 share window and event and differ only in their target, so a test can tell
  // filtering by target from grouping by window. Handler 3 listens to another event and must not
  // show up for trigger-action.
  void SetUp() override {
    hub.listen({"login", "trigger-action", std::nullopt, 1});
    hub.listen({"login", "trigger-action", std::string("login"), 2});
    hub.listen({"systemSetting", "trigger-action", std::string("systemSetting"), 7});
    hub.listen({"dialog", "other", std::nullopt, 3});
  }
  EventHub hub;
};

TEST_F(EventHubTest, AnEmissionToAllReachesEveryListenerOfTheEvent) {
  const auto deliveries = hub.deliveries("trigger-action", std::nullopt);
  ASSERT_EQ(deliveries.size(), 2U);
  EXPECT_EQ(deliveries[0].window, "login");
  EXPECT_EQ(deliveries[0].handlers, (Handlers{1, 2}));
  EXPECT_EQ(deliveries[1].window, "systemSetting");
  EXPECT_EQ(deliveries[1].handlers, (Handlers{7}));
}

TEST_F(EventHubTest, AnEmissionToOneLabelReachesItsListenersAndUntargetedOnes) {
  const auto deliveries = hub.deliveries("trigger-action", std::string("systemSetting"));
  ASSERT_EQ(deliveries.size(), 2U);
  EXPECT_EQ(deliveries[0].window, "login");
  EXPECT_EQ(deliveries[0].handlers, (Handlers{1})) << "handler 2 is bound to login";
  EXPECT_EQ(deliveries[1].handlers, (Handlers{7}));
}

TEST_F(EventHubTest, UnlistenAndClosedWindowsStopDeliveries) {
  // Of handlers 1, 2 and 7, the first leaves through unlisten and 7 goes with its window, so only
  // 2 remains.
  hub.unlisten("login", "trigger-action", 1);
  hub.unlisten("login", "other", 2);  // other event: nothing happens
  hub.forget_window("systemSetting");
  const auto deliveries = hub.deliveries("trigger-action", std::nullopt);
  ASSERT_EQ(deliveries.size(), 1U);
  EXPECT_EQ(deliveries[0].handlers, (Handlers{2}));
  EXPECT_TRUE(hub.deliveries("nobody-listens", std::nullopt).empty());
}

}  // namespace
}  // namespace kestrova::events
