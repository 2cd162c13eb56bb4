// Reads the operation table and the capability file into a CapabilitySet,
// rejecting anything it does not understand so that a typing error in either
// file stops the host instead of silently granting or refusing.

#include <algorithm>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "capabilities/capability_set.hpp"
#include "json/quiet_parse.hpp"

namespace kestrova::capabilities {

namespace {

using nlohmann::json;

constexpr std::string_view kOperationsFile = "operations.json";
constexpr std::string_view kCapabilitiesFile = "capabilities.json";
// Accepted and skipped wherever a table or object has named keys, since JSON has no comments of
// its own. The entries of a scope are the exception; see add_entry.
constexpr std::string_view kCommentKey = "$comment";

// Puts the file's name in front, so that the message that stops the start-up says which of the two
// files to correct.
Error fault(std::string_view file, const std::string& what) {
  return Error{std::string(file) + ": " + what};
}

Result<json> parse_json(std::string_view file, std::string_view text) {
  auto document = kestrova::json_text::quiet_parse(text);
  if (!document) {
    return fault(file, "is not valid JSON: " + document.error());
  }
  return document;
}

// Digits and underscores may stand anywhere, even first; the empty name, capitals and hyphens
// fail. The explicit ranges keep the result independent of the locale.
bool is_snake_case(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Rejects unknown keys but does not ask for missing ones; callers do that where a key is required.
// A success also proves that the value is an object, which the callers' later use of value() and
// contains() relies on.
Status expect_keys(std::string_view file, const std::string& where, const json& object,
                   std::initializer_list<std::string_view> keys) {
  if (!object.is_object()) {
    return fault(file, where + " must be an object");
  }
  for (const auto& [key, value] : object.items()) {
    if (key != kCommentKey && std::find(keys.begin(), keys.end(), key) == keys.end()) {
      std::string what = where;
      what += R"( has the unknown key ")";
      what += key;
      what += '"';
      return fault(file, what);
    }
  }
  return ok_status();
}

// Returns the whole list or an error, never a part of it. An empty list is valid, so a grant with
// no windows is accepted and grants nothing.
Result<std::vector<std::string>> string_list(std::string_view file, const std::string& where,
                                             const json& value) {
  if (!value.is_array()) {
    return fault(file, where + " must be a list of texts");
  }
  std::vector<std::string> texts;
  for (const auto& element : value) {
    // The type is tested first because get_ref throws when the element is not a string.
    if (!element.is_string() || element.get_ref<const std::string&>().empty()) {
      return fault(file, where + " must hold only non-empty texts");
    }
    texts.push_back(element.get<std::string>());
  }
  return texts;
}

}  // namespace

// Fills the private parts of a CapabilitySet in two passes, operations first, because grants and
// scopes may name only operations already in the table. It stays outside the unnamed namespace:
// the friend declaration in CapabilitySet names a class of this namespace, and one inside would be
// a different class.
class CapabilitySetParser {
 public:
  static Result<CapabilitySet> parse(std::string_view operations_text,
                                     std::string_view capabilities_text) {
    CapabilitySetParser parser;
    if (auto status = parser.read_operations(operations_text); !status) {
      return Error{status.error()};
    }
    if (auto status = parser.read_capabilities(capabilities_text); !status) {
      return Error{status.error()};
    }
    // The set cannot be copied, and a member is not moved implicitly on return, so the move must
    // be written out.
    return std::move(parser.set_);
  }

 private:
  CapabilitySet set_;
  // Gets its entries together with set_.operations_, so both hold the same identifiers. It serves
  // to attach global scopes and to recognise facility names, and goes away with the parser.
  std::map<std::string, std::string, std::less<>> facility_of_;  // operation id -> facility
  // Held back here by facility until the grants and command scopes are read, then merged into each
  // operation of that facility.
  std::map<std::string, Scope, std::less<>> global_scopes_;

  Status read_operations(std::string_view text) {
    auto document = parse_json(kOperationsFile, text);
    if (!document) {
      return Error{document.error()};
    }
    if (!document.value().is_object()) {
      return fault(kOperationsFile, "the table must be an object of facilities");
    }
    for (const auto& [facility, ids] : document.value().items()) {
      if (facility == kCommentKey) {
        continue;
      }
      if (!is_snake_case(facility)) {
        return fault(kOperationsFile, "facility \"" + facility + "\" is not in snake_case");
      }
      auto list = string_list(kOperationsFile, "facility \"" + facility + "\"", ids);
      if (!list) {
        return Error{list.error()};
      }
      for (const auto& id : list.value()) {
        const std::string prefix = facility + "|";
        // Under facility "fs" the prefix is "fs|", so "fs|read_file" passes with "read_file" as
        // its operation. "fs|" fails because the rest is empty, and "http|get" fails because it
        // belongs in another list. The prefix is tested first, which keeps substr within the text.
        if (!id.starts_with(prefix) || !is_snake_case(std::string_view(id).substr(prefix.size()))) {
          std::string what = '"' + id;
          what += R"(" is not of the form ")";
          what += facility;
          what += R"(|<operation in snake_case>")";
          return fault(kOperationsFile, what);
        }
        // emplace leaves an existing entry untouched and reports false, which is how a repeated
        // identifier is noticed.
        if (!facility_of_.emplace(id, facility).second) {
          return fault(kOperationsFile, "\"" + id + "\" is listed twice");
        }
        // The operation starts without labels: check then knows it but refuses it to every window
        // until a grant adds one.
        set_.operations_.emplace(id, CapabilitySet::Operation{});
      }
    }
    return ok_status();
  }

  // Needs read_operations to have succeeded, since every name in this file is looked up in what
  // that pass stored. Any error ends the reading, and parse then discards the partly filled set.
  Status read_capabilities(std::string_view text) {
    auto document = parse_json(kCapabilitiesFile, text);
    if (!document) {
      return Error{document.error()};
    }
    const json& root = document.value();
    if (auto status = expect_keys(kCapabilitiesFile, "the file", root,
                                  {"grants", "commandScopes", "globalScopes"});
        !status) {
      return status;
    }
    // All three keys are required even when they hold nothing, so a left-out section is reported
    // rather than taken as empty. This also keeps the calls of at() below from throwing.
    for (const auto* key : {"grants", "commandScopes", "globalScopes"}) {
      if (!root.contains(key)) {
        return fault(kCapabilitiesFile, std::string("the key \"") + key + "\" is missing");
      }
    }
    if (auto status = read_grants(root.at("grants")); !status) {
      return status;
    }
    if (auto status = read_command_scopes(root.at("commandScopes")); !status) {
      return status;
    }
    if (auto status = read_global_scopes(root.at("globalScopes")); !status) {
      return status;
    }
    // Joins the global scopes last, when each operation has its command scopes. has_command_scope
    // stays as it is, so an operation with a global scope alone is not subject to the check for a
    // scope that admits nothing. at() finds every identifier because both maps were filled
    // together.
    for (auto& [id, operation] : set_.operations_) {
      const auto global = global_scopes_.find(facility_of_.at(id));
      if (global != global_scopes_.end()) {
        operation.scope.merge(global->second);
      }
    }
    return ok_status();
  }

  // The pointer leads into the map itself, so callers change the stored operation. It stays valid
  // because map nodes do not move and no operation is added or removed while the capability file
  // is read.
  Result<CapabilitySet::Operation*> operation_named(const std::string& where,
                                                    const std::string& id) {
    const auto found = set_.operations_.find(id);
    if (found == set_.operations_.end()) {
      return fault(kCapabilitiesFile, where + " names \"" + id + "\", which is not in " +
                                          std::string(kOperationsFile));
    }
    return &found->second;
  }

  // Each grant gives every window it lists every operation it lists: two windows and three
  // operations make six permissions. Grants add up, and none can take away what another gave.
  Status read_grants(const json& grants) {
    if (!grants.is_array()) {
      return fault(kCapabilitiesFile, "\"grants\" must be a list");
    }
    for (std::size_t index = 0; index < grants.size(); ++index) {
      // Counted from 1 for the reader of the message, so the first list element is "grant 1".
      const std::string where = "grant " + std::to_string(index + 1);
      const json& grant = grants[index];
      if (auto status = expect_keys(kCapabilitiesFile, where, grant, {"windows", "operations"});
          !status) {
        return status;
      }
      // A missing key yields null here, which string_list rejects as not being a list. That makes
      // "windows" required without a separate test, and "operations" below works the same way.
      auto windows =
          string_list(kCapabilitiesFile, where + " \"windows\"", grant.value("windows", json()));
      if (!windows) {
        return Error{windows.error()};
      }
      auto ids = string_list(kCapabilitiesFile, where + " \"operations\"",
                             grant.value("operations", json()));
      if (!ids) {
        return Error{ids.error()};
      }
      for (const auto& id : ids.value()) {
        auto operation = operation_named(where, id);
        if (!operation) {
          return Error{operation.error()};
        }
        auto& labels = operation.value()->labels;
        for (const auto& window : windows.value()) {
          // Overlapping grants may name the same window for an operation again; the label is kept
          // once.
          if (std::find(labels.begin(), labels.end(), window) == labels.end()) {
            labels.push_back(window);
          }
        }
      }
    }
    return ok_status();
  }

  // Reads the "allow" and "deny" lists shared by command and global scopes. Either may be missing,
  // and with both missing the scope comes back empty without an error. The first bad entry
  // discards the whole scope.
  Result<Scope> read_scope(const std::string& where, const json& object) {
    Scope scope;
    for (const auto* effect : {"allow", "deny"}) {
      if (!object.contains(effect)) {
        continue;
      }
      const json& entries = object.at(effect);
      if (!entries.is_array()) {
        return fault(kCapabilitiesFile, where + " \"" + effect + "\" must be a list");
      }
      const bool allow = std::string_view(effect) == "allow";
      for (const auto& entry : entries) {
        auto status = add_entry(where, entry, allow, scope);
        if (!status) {
          return Error{status.error()};
        }
      }
    }
    return scope;
  }

  // Adds one entry to the scope, on the allowing or the denying side. An address pattern is
  // checked here only for being non-empty, while a path pattern has to get through
  // PathPattern::parse.
  static Status add_entry(const std::string& where, const json& entry, bool allow, Scope& scope) {
    // The size must be exactly 1, so an entry with both "path" and "url", or with a "$comment"
    // beside one of them, is rejected. Testing for an object first lets plain texts and numbers
    // fall through to the error.
    const bool is_path = entry.is_object() && entry.size() == 1 && entry.contains("path") &&
                         entry.at("path").is_string();
    const bool is_url = entry.is_object() && entry.size() == 1 && entry.contains("url") &&
                        entry.at("url").is_string();
    if (!is_path && !is_url) {
      return fault(kCapabilitiesFile,
                   where + R"( has an entry that is neither {"path": text} nor {"url": text})");
    }
    if (is_url) {
      auto pattern = entry.at("url").get<std::string>();
      if (pattern.empty()) {
        return fault(kCapabilitiesFile, where + " has an empty url pattern");
      }
      allow ? scope.allow_address(std::move(pattern)) : scope.deny_address(std::move(pattern));
      return ok_status();
    }
    auto pattern = PathPattern::parse(entry.at("path").get<std::string>());
    if (!pattern) {
      return fault(kCapabilitiesFile, where + ": " + pattern.error());
    }
    allow ? scope.allow_path(std::move(pattern).value())
          : scope.deny_path(std::move(pattern).value());
    return ok_status();
  }

  // Merges each scope into every operation it names. An operation named by several scopes collects
  // the entries of all of them.
  Status read_command_scopes(const json& scopes) {
    if (!scopes.is_array()) {
      return fault(kCapabilitiesFile, "\"commandScopes\" must be a list");
    }
    std::set<std::int64_t> seen;
    for (std::size_t index = 0; index < scopes.size(); ++index) {
      const json& object = scopes[index];
      // Messages go by position until the id is known to be valid and unique; after that they name
      // the id, which is easier to find in the file.
      std::string where = "command scope at position " + std::to_string(index + 1);
      if (auto status =
              expect_keys(kCapabilitiesFile, where, object, {"id", "operations", "allow", "deny"});
          !status) {
        return status;
      }
      // The order matters: the id is read only once it is known to exist and to be an integer.
      // insert reports false for a number already seen, so a second scope with id 7 is an error.
      if (!object.contains("id") || !object.at("id").is_number_integer() ||
          !seen.insert(object.at("id").get<std::int64_t>()).second) {
        return fault(kCapabilitiesFile, where + " needs an \"id\" number of its own");
      }
      where = "command scope " + std::to_string(object.at("id").get<std::int64_t>());
      auto scope = read_scope(where, object);
      if (!scope) {
        return Error{scope.error()};
      }
      auto ids = string_list(kCapabilitiesFile, where + " \"operations\"",
                             object.value("operations", json()));
      if (!ids) {
        return Error{ids.error()};
      }
      for (const auto& id : ids.value()) {
        auto operation = operation_named(where, id);
        if (!operation) {
          return Error{operation.error()};
        }
        operation.value()->scope.merge(scope.value());
        // Set even when the scope has no entries. CapabilitySet::check can then refuse the
        // operation if its merged scope still admits nothing.
        operation.value()->has_command_scope = true;
      }
    }
    return ok_status();
  }

  // Stores one scope per facility and leaves the operations untouched; read_capabilities does the
  // merging afterwards.
  Status read_global_scopes(const json& scopes) {
    if (!scopes.is_object()) {
      return fault(kCapabilitiesFile, "\"globalScopes\" must be an object of facilities");
    }
    for (const auto& [facility, object] : scopes.items()) {
      if (facility == kCommentKey) {
        continue;
      }
      const std::string where = "global scope \"" + facility + "\"";
      // A plain reference for the lambda to capture, as not every compiler accepts a structured
      // binding there.
      const std::string& name = facility;
      // Facilities are the values of this map, not its keys, hence the scan. A facility is known
      // through its operations, so one with an empty list in the table cannot have a global scope.
      const bool known = std::any_of(facility_of_.begin(), facility_of_.end(),
                                     [&name](const auto& entry) { return entry.second == name; });
      if (!known) {
        return fault(kCapabilitiesFile,
                     where + " names no facility of " + std::string(kOperationsFile));
      }
      if (auto status = expect_keys(kCapabilitiesFile, where, object, {"allow", "deny"}); !status) {
        return status;
      }
      auto scope = read_scope(where, object);
      if (!scope) {
        return Error{scope.error()};
      }
      global_scopes_[facility] = std::move(scope).value();
    }
    return ok_status();
  }
};

Result<CapabilitySet> CapabilitySet::parse(std::string_view operations_json,
                                           std::string_view capabilities_json) {
  return CapabilitySetParser::parse(operations_json, capabilities_json);
}

}  // namespace kestrova::capabilities
