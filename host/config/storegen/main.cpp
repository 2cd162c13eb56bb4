// kestrova-storegen <dist-dir> <out-dir> [--depfile <file>]
//
// Turns the front end's distribution folder into the embedded store: store_blob.bin (every
// compressed file), store_blob.S (embeds the blob), store_index.cpp (the table and
// embedded_store()) and store.stamp, plus an optional depfile naming every file and folder of
// the distribution.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.hpp"
#include "store/build/dist_folder.hpp"
#include "store/build/generated_files.hpp"
#include "store/build/store_builder.hpp"

namespace {

namespace fs = std::filesystem;
using kestrova::Error;
using kestrova::Result;
using kestrova::Status;

// The view spans the whole literal, so data() is null-terminated and main can print it with %s.
constexpr std::string_view kUsage =
    "usage: kestrova-storegen <dist-dir> <out-dir> [--depfile <file>]";

// The parsed command line. Once parse_arguments succeeds, dist and out are absolute and
// normalised; depfile stays as typed, so a relative one is resolved against the working directory.
struct Arguments {
  fs::path dist;
  fs::path out;
  std::optional<fs::path> depfile;
};

// The option may stand before, between or after the two folders, since whatever does not begin
// with `--` is collected as positional.
Result<Arguments> parse_arguments(const std::vector<std::string_view>& args) {
  Arguments parsed;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--depfile") {
      if (i + 1 == args.size()) {
        return Error{"--depfile needs a file name"};
      }
      // Advancing i consumes the file name, so the loop does not take it for a folder. If the
      // option is repeated, the last name wins.
      parsed.depfile = fs::path(args[++i]);
    } else if (args[i].starts_with("--")) {
      return Error{"unknown option " + std::string(args[i])};
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) {
    return Error{std::string(kUsage)};
  }
  // Normalising works on the text alone: `/a/b/../dist` becomes `/a/dist` without following links.
  // An absolute out keeps the blob path handed to blob_assembly independent of the working
  // directory.
  parsed.dist = fs::absolute(positional[0]).lexically_normal();
  parsed.out = fs::absolute(positional[1]).lexically_normal();
  return parsed;
}

// The test below is on the Result, not on the bool inside it, so a file left alone because its
// contents match still counts as success.
Status write_output(const fs::path& path, std::string_view content) {
  Result<bool> written = kestrova::store::write_if_changed(path, content);
  if (!written) {
    return Error{written.error()};
  }
  return kestrova::ok_status();
}

// Reads the folder, compresses it, then writes the outputs, returning at the first failure. The
// stamp comes last, so a failure in an earlier step leaves the previous stamp untouched.
Status run(const Arguments& args) {
  namespace store = kestrova::store;
  std::error_code error;
  if (!fs::exists(args.dist, error)) {
    return Error{"front-end dist missing: run the front-end build first (" + args.dist.string() +
                 ")"};
  }
  Result<store::DistFolder> dist = store::read_dist_folder(args.dist);
  if (!dist) {
    return Error{dist.error()};
  }
  Result<store::BuiltStore> built = store::build_store(dist.value().files, {});
  if (!built) {
    return Error{built.error()};
  }
  // A folder that already exists sets no error here.
  fs::create_directories(args.out, error);
  if (error) {
    return Error{"cannot create " + args.out.string() + ": " + error.message()};
  }
  const fs::path blob_path = args.out / store::kBlobFileName;
  const store::Bytes& data = built.value().parts().data;
  // The cast only changes how the bytes are viewed; the explicit size keeps zero bytes in the blob
  // from ending the content early.
  if (Status status = write_output(
          blob_path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
      !status) {
    return status;
  }
  if (Status status =
          write_output(args.out / store::kBlobAssemblyFileName, store::blob_assembly(blob_path));
      !status) {
    return status;
  }
  if (Status status =
          write_output(args.out / store::kIndexSourceFileName, store::index_source(built.value()));
      !status) {
    return status;
  }
  const fs::path stamp = args.out / store::kStampFileName;
  if (args.depfile) {
    if (Status status =
            write_output(*args.depfile, store::depfile_text(stamp, dist.value().inputs));
        !status) {
      return status;
    }
  }
  // The stamp is rewritten on every run: it tells the build system that the step ran, while
  // the outputs above keep their times when their contents did not change.
  fs::remove(stamp, error);
  // The text is constant, so without the removal above write_output would find nothing changed and
  // the stamp would keep its old time.
  if (Status status = write_output(stamp, "store generated\n"); !status) {
    return status;
  }
  std::size_t original = 0;
  for (const store::SourceFile& file : dist.value().files) {
    original += file.contents.size();
  }
  std::printf("kestrova-storegen: %zu files, %zu bytes, %zu bytes compressed\n",
              dist.value().files.size(), original, data.size());
  return kestrova::ok_status();
}

}  // namespace

// Exits with 2 for a bad command line and 1 when generation fails or throws. The function try
// block also covers building the argument vector.
int main(int argc, char** argv) try {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const Result<Arguments> parsed = parse_arguments(args);
  if (!parsed) {
    std::fprintf(stderr, "kestrova-storegen: %s\n%s\n", parsed.error().c_str(), kUsage.data());
    return 2;
  }
  const Status status = run(parsed.value());
  if (!status) {
    std::fprintf(stderr, "kestrova-storegen: %s\n", status.error().c_str());
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  // The file system and allocation report some failures only by throwing.
  std::fprintf(stderr, "kestrova-storegen: %s\n", error.what());
  return 1;
}
