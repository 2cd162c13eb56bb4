/*
 * Registers the file operations, which share one wrapper and differ in a small action each. The
 * wrapper reads the arguments and checks the target against the scope on the calling thread, and
 * answers at once if either fails. Only an admitted target goes on to a worker thread, where the
 * action does the blocking work and its Reply is sent. The admission steps are also offered on
 * their own, for operations that need the path but no file action.
 */
#include <functional>
#include <string>

#include "commands/background.hpp"
#include "dispatch/facility_context.hpp"
#include "facilities/fs/fs_ops.hpp"
#include "facilities/fs/fs_request.hpp"

namespace kestrova::dispatch {

namespace {

using commands::Reply;
using facilities::FsRequest;
using facilities::FsTarget;

// What one file operation does once its path is mapped and admitted; runs on a
// worker thread.
using FileAction = std::function<Reply(const FsTarget&, const FsRequest&, commands::Call&)>;

// Success carries no data, so the page receives a JSON null.
Reply from_status(const Status& status) {
  return status ? Reply::of_json(nullptr) : Reply::of_error(status.error());
}

void add_file_operation(Dispatcher& dispatcher, const FacilityContext& context,
                        const std::string& operation, FileAction action) {
  // The stored handler outlives this call, so it keeps a pointer to the caller's context rather
  // than anything local to this function.
  const FacilityContext* ctx = &context;
  dispatcher.add(operation, [ctx, action = std::move(action)](commands::Call& call,
                                                              const capabilities::Scope& scope,
                                                              commands::Respond& respond) {
    auto request = facilities::parse_fs_request(call.args);
    if (!request) return respond(Reply::of_error(request.error()));
    const facilities::FsContext fs_context{ctx->environment, ctx->settings.drive_root,
                                           ctx->folders};
    // This has to happen before the thread starts: the scope is lent for the duration of the
    // handler and is not captured by the task below.
    auto target = facilities::admitted_target(request.value(), fs_context, scope);
    if (!target) return respond(Reply::of_error(target.error()));
    // The task owns all it uses, since the handler returns while it may still be running. `action`
    // is copied because the handler serves later calls too; the call, target and respond are
    // moved. std::function needs a copyable closure, so a move-only capture would not compile. An
    // action must return its failures as a Reply, because an exception leaving a std::thread ends
    // the process.
    commands::run_in_background(
        [action, call = std::move(call), request = request.value(),
         target = std::move(target.value()),
         respond = std::move(respond)]() mutable { respond(action(target, request, call)); });
  });
}

// The flags are passed by position, append before create; both write operations take their options
// from here.
facilities::WriteOptions write_options(const FsRequest& request) {
  return {request.options.append, request.options.create};
}

}  // namespace

// Runs the same two steps as the wrapper above but hands back the request and target, leaving the
// reply and the choice of thread to the caller.
Result<AdmittedPath> admitted_path(const FacilityContext& context, const nlohmann::json& args,
                                   const capabilities::Scope& scope) {
  auto request = facilities::parse_fs_request(args);
  if (!request) return Error{request.error()};
  const facilities::FsContext fs_context{context.environment, context.settings.drive_root,
                                         context.folders};
  auto target = facilities::admitted_target(request.value(), fs_context, scope);
  if (!target) return Error{target.error()};
  return AdmittedPath{std::move(request.value()), std::move(target.value())};
}

// Each identifier must equal the one in the capability table, as the dispatcher looks up the
// admitted command by that exact text. A misspelt one would be answered as not allowed.
void add_file_operations(Dispatcher& dispatcher, const FacilityContext& context) {
  add_file_operation(
      dispatcher, context, "fs|mkdir",
      [](const FsTarget& target, const FsRequest& request, commands::Call&) {
        return from_status(facilities::make_directory(target, request.options.recursive));
      });
  add_file_operation(dispatcher, context, "fs|read_dir",
                     [](const FsTarget& target, const FsRequest&, commands::Call&) {
                       auto entries = facilities::read_directory(target);
                       return entries ? Reply::of_json(facilities::to_json(entries.value()))
                                      : Reply::of_error(entries.error());
                     });
  add_file_operation(dispatcher, context, "fs|read_file",
                     [](const FsTarget& target, const FsRequest&, commands::Call&) {
                       auto bytes = facilities::read_file(target);
                       return bytes ? Reply::of_bytes(std::move(bytes.value()))
                                    : Reply::of_error(bytes.error());
                     });
  add_file_operation(dispatcher, context, "fs|read_text_file",
                     [](const FsTarget& target, const FsRequest&, commands::Call&) {
                       auto text = facilities::read_text_file(target);
                       // Text goes back as a JSON value, whereas fs|read_file answers with raw
                       // bytes.
                       return text ? Reply::of_json(std::move(text.value()))
                                   : Reply::of_error(text.error());
                     });
  // File contents arrive as the call's raw payload.
  add_file_operation(
      dispatcher, context, "fs|write_file",
      [](const FsTarget& target, const FsRequest& request, commands::Call& call) {
        return from_status(facilities::write_file(target, call.payload, write_options(request)));
      });
  add_file_operation(
      dispatcher, context, "fs|write_text_file",
      [](const FsTarget& target, const FsRequest& request, commands::Call& call) {
        // The view copies nothing: it borrows the payload, which the worker's task owns until the
        // action has returned. The length is passed along, so the bytes need no terminating zero.
        const std::string_view text(reinterpret_cast<const char*>(call.payload.data()),
                                    call.payload.size());
        return from_status(facilities::write_text_file(target, text, write_options(request)));
      });
  add_file_operation(dispatcher, context, "fs|exists",
                     [](const FsTarget& target, const FsRequest&, commands::Call&) {
                       auto found = facilities::exists(target);
                       // The result of the check is itself the answer; an error is sent only when
                       // the check could not be made.
                       return found ? Reply::of_json(found.value())
                                    : Reply::of_error(found.error());
                     });
  add_file_operation(
      dispatcher, context, "fs|remove",
      [](const FsTarget& target, const FsRequest& request, commands::Call&) {
        return from_status(facilities::remove_path(target, request.options.recursive));
      });
}

}  // namespace kestrova::dispatch
