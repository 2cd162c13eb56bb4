/*
 * Calls create_context_on_thread with one callable that returns a context and one that throws,
 * then looks at which alternative the returned variant holds. In the success case the callable
 * itself records its thread and stack size through reference captures, so the figures describe the
 * place where the work ran. The call has to finish the callable before it returns, because the
 * captured locals are read straight afterwards.
 */
#include "context_thread.hpp"

#include <pthread.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrova::shell {
namespace {

TEST(ContextThread, CreatesTheContextOnAnotherThreadWithAnEightMebibyteStack) {
  const pthread_t caller = pthread_self();
  std::size_t stack_size = 0;
  bool other_thread = false;
  auto created = create_context_on_thread([&] {
    other_thread = pthread_equal(pthread_self(), caller) == 0;
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_size);
    pthread_attr_destroy(&attributes);
    app::AppContext context;
    context.identity.identifier = "made";
    return context;
  });
  ASSERT_TRUE(std::holds_alternative<app::AppContext>(created));
  EXPECT_EQ(std::get<app::AppContext>(created).identity.identifier, "made");
  EXPECT_TRUE(other_thread);
  // At least, not equal, since the system may round a requested stack size up.
  EXPECT_GE(stack_size, kContextThreadStackBytes);
}

TEST(ContextThread, AnAbnormalEndIsReportedNotPropagated) {
  auto created = create_context_on_thread(
      []() -> app::AppContext { throw std::runtime_error("out of luck"); });
  ASSERT_TRUE(std::holds_alternative<ContextError>(created));
  EXPECT_EQ(std::get<ContextError>(created).kind, ContextFailure::CreationFailed);
  EXPECT_EQ(std::get<ContextError>(created).message, "out of luck");
}

}  // namespace
}  // namespace kestrova::shell
