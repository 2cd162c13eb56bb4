#pragma once
// What the web views may download, and where: a page's download (an export,
// a file link) is admitted by the same capability check as the front end's
// "download to a file" operation, and its file is written only where that
// operation's scope admits. The texts shown to the user live here too.

#include <filesystem>
#include <string>
#include <string_view>

#include "capabilities/capability_set.hpp"
#include "capabilities/scope_folder.hpp"
#include "result.hpp"

namespace kestrova::facilities {

// The operation whose grant and scope govern web-view downloads.
inline constexpr std::string_view kDownloadOperation = "upload|download";

// The file name to propose for a name a page or server suggested: its last
// path segment, without control characters or characters Windows refuses in
// names, without leading or trailing dots and blanks; "download" when nothing
// is left. Never longer than 255 bytes (cut on a character boundary).
std::string proposed_file_name(std::string_view suggested);

// Shown when a window may not download at all, a place is not admitted, or a
// download could not be written.
std::string download_refused_text(std::string_view file_name);
std::string download_destination_refused_text(std::string_view destination);
std::string download_failed_text(std::string_view file_name, std::string_view reason);

class DownloadPolicy {
 public:
  // `default_folder` is where the save dialog opens (the user's download folder).
  DownloadPolicy(const capabilities::CapabilitySet& capabilities,
                 const capabilities::ScopeFolders& folders, std::filesystem::path default_folder)
      : capabilities_(capabilities),
        folders_(folders),
        default_folder_(std::move(default_folder)) {}

  // Admitted when the window `label` showing a page of `origin` holds the
  // download grant; the error is the text shown to the user.
  [[nodiscard]] Status admit(std::string_view label, std::string_view origin,
                             std::string_view file_name) const;
  // Admitted when, in addition, the download's scope admits `destination` (absolute).
  [[nodiscard]] Status admit_destination(std::string_view label, std::string_view origin,
                                         const std::filesystem::path& destination) const;

  [[nodiscard]] const std::filesystem::path& default_folder() const { return default_folder_; }

 private:
  const capabilities::CapabilitySet& capabilities_;
  const capabilities::ScopeFolders& folders_;
  std::filesystem::path default_folder_;
};

}  // namespace kestrova::facilities
