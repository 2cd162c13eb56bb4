/*
 * Registers three path operations with the dispatcher: looking up a base folder, joining path
 * parts and normalizing a path. Each handler checks its argument first, answers through `respond`
 * with either JSON or an error text, and leaves the path work to the facilities functions. None of
 * them consults the scope it is given.
 */
#include <algorithm>

#include "commands/arguments.hpp"
#include "dispatch/facility_context.hpp"
#include "facilities/paths/base_directory.hpp"
#include "facilities/paths/base_folders.hpp"
#include "facilities/paths/path_ops.hpp"

namespace kestrova::dispatch {

using commands::Reply;
using commands::text_argument;

void add_path_operations(Dispatcher& dispatcher, const FacilityContext& context) {
  // The handlers run after this function has returned, so the lambda copies a pointer instead of
  // referring to the parameter. The environment must outlive the dispatcher's handlers.
  const auto* environment = &context.environment;
  dispatcher.add("path|resolve_directory", [environment](commands::Call& call,
                                                         const capabilities::Scope& /*scope*/,
                                                         commands::Respond& respond) {
    auto name = text_argument(call.args, "directory");
    if (!name) return respond(Reply::of_error(name.error()));
    auto directory = facilities::base_directory_named(name.value());
    if (!directory) {
      return respond(Reply::of_error("unknown base folder `" + name.value() + "`"));
    }
    auto path = facilities::resolve_directory(*directory, *environment);
    respond(path ? Reply::of_json(path.value().string()) : Reply::of_error(path.error()));
  });
  dispatcher.add("path|join", [](commands::Call& call, const capabilities::Scope& /*scope*/,
                                 commands::Respond& respond) {
    auto parts = call.args.find("paths");
    // The end check comes first because `parts` may not be dereferenced otherwise. An empty array
    // passes `all_of`, so `join_paths` can receive an empty list.
    if (parts == call.args.end() || !parts->is_array() ||
        !std::all_of(parts->begin(), parts->end(), [](const auto& p) { return p.is_string(); })) {
      return respond(Reply::of_error(commands::argument_error("paths", "a list of texts")));
    }
    respond(Reply::of_json(facilities::join_paths(parts->get<std::vector<std::string>>())));
  });
  dispatcher.add("path|normalize", [](commands::Call& call, const capabilities::Scope& /*scope*/,
                                      commands::Respond& respond) {
    auto path = text_argument(call.args, "path");
    if (!path) return respond(Reply::of_error(path.error()));
    respond(Reply::of_json(facilities::normalize_path(path.value())));
  });
}

}  // namespace kestrova::dispatch
