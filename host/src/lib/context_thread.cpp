/*
 * Builds the application context on a separate pthread and hands it back by value. The caller's
 * stack holds a job record that carries the factory in and either the context or a failure text
 * out. Setup errors and factory exceptions both end up as a ContextError.
 */
#include "context_thread.hpp"

#include <pthread.h>

#include <cstring>
#include <exception>
#include <optional>

namespace kestrova::shell {

namespace {

struct ThreadJob {
  const std::function<app::AppContext()>* make = nullptr;
  std::optional<app::AppContext> context;
  std::string failure;
};

void* run_job(void* data) {
  auto* job = static_cast<ThreadJob*>(data);
  // An exception that left a pthread start function would terminate the process, so each one
  // becomes text here.
  try {
    job->context = (*job->make)();
  } catch (const std::exception& error) {
    job->failure = error.what();
  } catch (...) {
    job->failure = "unknown failure";
  }
  return nullptr;
}

}  // namespace

std::variant<app::AppContext, ContextError> create_context_on_thread(
    const std::function<app::AppContext()>& make) {
  ThreadJob job;
  job.make = &make;

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  int status = pthread_attr_setstacksize(&attributes, kContextThreadStackBytes);
  pthread_t thread{};
  if (status == 0) {
    status = pthread_create(&thread, &attributes, run_job, &job);
  }
  pthread_attr_destroy(&attributes);
  if (status != 0) {
    return ContextError{
        ContextFailure::ThreadNotCreated,
        std::string("unable to create thread with 8MiB stack: ") + std::strerror(status)};
  }
  // The thread writes into the local job, so it must have ended before the job is read or goes out
  // of scope.
  pthread_join(thread, nullptr);
  if (!job.context) {
    return ContextError{ContextFailure::CreationFailed, job.failure};
  }
  return std::move(*job.context);
}

}  // namespace kestrova::shell
