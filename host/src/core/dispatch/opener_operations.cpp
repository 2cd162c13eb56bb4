/*
 * Registers the operations that hand an address or a path to an opener program. Each one first
 * builds a complete argument list on the calling thread, answering with an error if a step fails,
 * and then leaves the start of the program to a shared helper. They differ in what is checked: an
 * address or a path against the granted scope, or a path that is only mapped.
 */
#include "commands/arguments.hpp"
#include "commands/background.hpp"
#include "dispatch/facility_context.hpp"
#include "facilities/fs/fs_request.hpp"
#include "facilities/opener/opener.hpp"

namespace kestrova::dispatch {

namespace {

using commands::Reply;

// Takes both values by value so that the worker owns them after the handler has returned. The
// reply tells whether the launch succeeded, not what the program did afterwards.
void launch(std::vector<std::string> argv, commands::Respond respond) {
  commands::run_in_background([argv = std::move(argv), respond = std::move(respond)] {
    const Status started = facilities::launch_detached(argv);
    respond(started ? Reply::of_json(nullptr) : Reply::of_error(started.error()));
  });
}

}  // namespace

void add_opener_operations(Dispatcher& dispatcher, const FacilityContext& context) {
  const FacilityContext* ctx = &context;
  dispatcher.add("opener|open_url", [ctx](commands::Call& call, const capabilities::Scope& scope,
                                          commands::Respond& respond) {
    auto url = commands::text_argument(call.args, "url");
    if (!url) return respond(Reply::of_error(url.error()));
    // The scope is handed over here, so a refused address comes back as an error and nothing is
    // launched.
    auto argv = facilities::open_url_argv(ctx->settings.opener_command, url.value(), scope);
    if (!argv) return respond(Reply::of_error(argv.error()));
    launch(std::move(argv.value()), std::move(respond));
  });
  dispatcher.add("opener|open_path", [ctx](commands::Call& call, const capabilities::Scope& scope,
                                           commands::Respond& respond) {
    // Uses the same admission as the file operations, so a path is read, mapped and checked in the
    // same way for both.
    auto admitted = admitted_path(*ctx, call.args, scope);
    if (!admitted) return respond(Reply::of_error(admitted.error()));
    launch(facilities::open_path_argv(ctx->settings.opener_command, admitted.value().target),
           std::move(respond));
  });
  // Revealing shows a folder and opens nothing: the set attaches no path scope
  // to it, so its path is mapped but checked against nothing further.
  dispatcher.add(
      "opener|reveal_item_in_dir", [ctx](commands::Call& call, const capabilities::Scope& /*scope*/,
                                         commands::Respond& respond) {
        auto request = facilities::parse_fs_request(call.args);
        if (!request) return respond(Reply::of_error(request.error()));
        capabilities::Scope everywhere;
        // A new Scope admits nothing, so it needs this one entry; "**" matches any list of names,
        // and value() relies on this fixed pattern being valid.
        everywhere.allow_path(capabilities::PathPattern::parse("**").value());
        const facilities::FsContext fs_context{ctx->environment, ctx->settings.drive_root,
                                               ctx->folders};
        auto target = facilities::admitted_target(request.value(), fs_context, everywhere);
        if (!target) return respond(Reply::of_error(target.error()));
        auto argv = facilities::reveal_argv(ctx->settings.opener_command, target.value());
        if (!argv) return respond(Reply::of_error(argv.error()));
        launch(std::move(argv.value()), std::move(respond));
      });
}

}  // namespace kestrova::dispatch
