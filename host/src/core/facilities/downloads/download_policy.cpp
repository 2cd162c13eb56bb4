/*
 * Turns a suggested download name into one that can be proposed to the user, and decides whether a
 * window may download and where the file may go. Both decisions ask the capability set about the
 * same operation; the destination check goes on to apply the scope that came with the grant.
 */
#include "facilities/downloads/download_policy.hpp"

#include <string_view>

namespace kestrova::facilities {

namespace {

constexpr std::size_t kMaxNameBytes = 255;

// Takes an unsigned char so that UTF-8 bytes from 0x80 up do not compare as negative and fall
// under the control character test.
bool refused_in_names(unsigned char c) {
  return c < 0x20 || c == 0x7f ||
         std::string_view(R"(<>:"/\|?*)").find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_trimmed(char c) { return c == '.' || c == ' '; }

// A UTF-8 continuation byte: cutting before one would split a character.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

}  // namespace

std::string proposed_file_name(std::string_view suggested) {
  // Either separator ends a folder part, so `C:\tmp/a.txt` becomes `a.txt`.
  if (const auto slash = suggested.find_last_of("/\\"); slash != std::string_view::npos) {
    suggested.remove_prefix(slash + 1);
  }
  std::string name;
  for (const char c : suggested) {
    if (!refused_in_names(static_cast<unsigned char>(c))) name.push_back(c);
  }
  const auto first = name.find_first_not_of(". ");
  // Past this point the name holds at least one character that is not trimmed, so the trimming
  // below cannot empty it.
  if (first == std::string::npos) return "download";
  name.erase(0, first);
  while (!name.empty() && is_trimmed(name.back())) name.pop_back();
  if (name.size() > kMaxNameBytes) {
    // `name[cut]` is the first byte to be dropped. If a three-byte character fills bytes 254 to
    // 256, the cut moves from 255 back to 254 and the whole character goes.
    std::size_t cut = kMaxNameBytes;
    while (cut > 0 && is_continuation(name[cut])) --cut;
    name.resize(cut);
  }
  return name;
}

std::string download_refused_text(std::string_view file_name) {
  return "此窗口不允许下载文件“" + std::string(file_name) + "”";
}

std::string download_destination_refused_text(std::string_view destination) {
  return "不允许把文件保存到“" + std::string(destination) + "”";
}

std::string download_failed_text(std::string_view file_name, std::string_view reason) {
  return "文件“" + std::string(file_name) + "”下载失败：" + std::string(reason);
}

Status DownloadPolicy::admit(std::string_view label, std::string_view origin,
                             std::string_view file_name) const {
  if (!capabilities_.check(kDownloadOperation, label, origin).admitted()) {
    return Error{download_refused_text(file_name)};
  }
  return ok_status();
}

Status DownloadPolicy::admit_destination(std::string_view label, std::string_view origin,
                                         const std::filesystem::path& destination) const {
  // The admission is kept because its scope is needed below, once the grant is confirmed.
  const auto admission = capabilities_.check(kDownloadOperation, label, origin);
  if (!admission.admitted()) {
    return Error{download_refused_text(destination.filename().string())};
  }
  if (!admission.scope().admits_path(destination, destination.string(), folders_)) {
    return Error{download_destination_refused_text(destination.string())};
  }
  return ok_status();
}

}  // namespace kestrova::facilities
