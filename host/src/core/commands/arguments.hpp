#pragma once
// Reading the named arguments of a call. Errors name the argument, in one
// wording for every operation.

#include <string>

#include <nlohmann/json.hpp>

#include "result.hpp"

namespace kestrova::commands {

inline std::string argument_error(const char* name, const char* expected) {
  return std::string("the argument `") + name + "` must be " + expected;
}

inline Result<std::string> text_argument(const nlohmann::json& args, const char* name) {
  auto found = args.find(name);
  if (found == args.end() || !found->is_string()) return Error{argument_error(name, "a text")};
  return found->get<std::string>();
}

inline Result<bool> flag_argument(const nlohmann::json& args, const char* name) {
  auto found = args.find(name);
  if (found == args.end() || !found->is_boolean()) {
    return Error{argument_error(name, "true or false")};
  }
  return found->get<bool>();
}

}  // namespace kestrova::commands
