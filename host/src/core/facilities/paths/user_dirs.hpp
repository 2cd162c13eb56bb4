#pragma once
// Reads the user's named folders (desktop, documents, downloads) from the
// xdg-user-dirs file, where desktops localise them (for example "~/桌面").

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrova::facilities {

// The folder that `key` (such as "XDG_DESKTOP_DIR") names in the contents of a
// user-dirs.dirs file: lines KEY="$HOME/name" or KEY="/absolute". Nothing when
// the key is absent or its value has neither form.
std::optional<std::filesystem::path> user_dir_setting(std::string_view contents,
                                                      std::string_view key,
                                                      const std::filesystem::path& home);

}  // namespace kestrova::facilities
