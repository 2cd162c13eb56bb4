/*
 * Turns the JSON arguments of a file operation into a request, then into a target that file
 * operations accept. Parsing only checks types and names; `admitted_target` then resolves the base
 * folder if needed, maps the path and tests the mapped result against the scope. The first failure
 * ends either step with its error text.
 */
#include "facilities/fs/fs_request.hpp"

#include "facilities/path_text.hpp"
#include "facilities/paths/base_folders.hpp"
#include "facilities/windows_path.hpp"

namespace kestrova::facilities {

namespace {

using nlohmann::json;

Result<bool> flag(const json& options, const char* key, bool fallback) {
  // `contains` has to come before `at`, which throws on a missing key.
  if (!options.contains(key) || options.at(key).is_null()) {
    return fallback;
  }
  if (!options.at(key).is_boolean()) {
    return Error{std::string("the option `") + key + "` must be true or false"};
  }
  return options.at(key).get<bool>();
}

Result<std::optional<BaseDirectory>> base_dir_option(const json& options) {
  if (!options.contains("baseDir") || options.at("baseDir").is_null()) {
    // An absent option is a success holding an empty optional, which keeps it apart from the error
    // results below.
    return std::optional<BaseDirectory>{};
  }
  const json& value = options.at("baseDir");
  if (!value.is_string()) {
    return Error{"the option `baseDir` must be the name of a base folder"};
  }
  const auto directory = base_directory_named(value.get_ref<const std::string&>());
  if (!directory) {
    return Error{"the option `baseDir` names no base folder: " + value.get<std::string>()};
  }
  return std::optional<BaseDirectory>{directory};
}

}  // namespace

Result<FsRequest> parse_fs_request(const json& args) {
  // The order matters: `at` throws when `args` is not an object or lacks the key.
  if (!args.is_object() || !args.contains("path") || !args.at("path").is_string()) {
    return Error{"the argument `path` must be a text"};
  }
  FsRequest request;
  request.path = args.at("path").get<std::string>();
  if (!args.contains("options") || args.at("options").is_null()) {
    return request;
  }
  const json& options = args.at("options");
  if (!options.is_object()) {
    return Error{"the argument `options` must be an object"};
  }
  auto base_dir = base_dir_option(options);
  if (!base_dir) {
    return Error{base_dir.error()};
  }
  request.options.base_dir = base_dir.value();
  // Pairs each key with a pointer to its member, so one loop reads all three flags.
  for (auto [key, field] :
       {std::pair{"recursive", &FsOptions::recursive}, std::pair{"append", &FsOptions::append},
        std::pair{"create", &FsOptions::create}}) {
    // The field's current value serves as the fallback, so an absent `create` stays true while the
    // other two stay false.
    auto value = flag(options, key, request.options.*field);
    if (!value) {
      return Error{value.error()};
    }
    request.options.*field = value.value();
  }
  return request;
}

Result<FsTarget> admitted_target(const FsRequest& request, const FsContext& context,
                                 const capabilities::Scope& scope) {
  std::filesystem::path base;
  // The base folder matters only for a relative path; an unresolvable base
  // folder must not fail an absolute one.
  if (request.options.base_dir && !parse_path_text(request.path).rooted) {
    auto folder = resolve_directory(*request.options.base_dir, context.environment);
    if (!folder) {
      return Error{"cannot resolve the base folder " +
                   std::string(base_directory_name(*request.options.base_dir)) + ": " +
                   folder.error()};
    }
    // In all other cases `base` stays empty, and the mapping below gets no folder to put a
    // relative path under.
    base = folder.value();
  }
  auto mapped = map_windows_path(request.path, context.drive_root, base);
  if (!mapped) {
    return Error{mapped.error()};
  }
  // The check uses the mapped path, the one the operation will open, together with the page's
  // text. It must run before the path is moved into the target.
  if (auto admitted = scope.admits_path(mapped.value(), request.path, context.folders); !admitted) {
    return Error{admitted.error()};
  }
  return FsTarget{std::move(mapped).value(), request.path};
}

}  // namespace kestrova::facilities
