/*
 * Brings the host up in dependency order and runs it until the event loop ends. The
 * single-instance claim comes first, so a second copy leaves before it builds anything costly.
 * Next come the context, settings and capabilities, then the dispatcher with the operations that
 * need no window, then the GTK host and the operations that do. Locals are destroyed in reverse
 * order, so whatever the host refers to must be declared before it.
 */
#include "run.hpp"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <variant>

#include "capabilities/compiled_capabilities.hpp"
#include "context_thread.hpp"
#include "dispatch/facility_context.hpp"
#include "facilities/paths/base_folders.hpp"
#include "generated_context.hpp"
#include "gtk/facilities/gtk_operations.hpp"
#include "gtk/gtk_host.hpp"
#include "instance/single_instance.hpp"
#include "own_commands.hpp"
#include "settings/installation_settings.hpp"
#include "setup.hpp"
#include "sidecar/resource_dir.hpp"
#include "single_instance_handover.hpp"

namespace kestrova::shell {

namespace {

constexpr int kExitContextFailed = 101;
// Returned for each failure after the context exists: executable folder, settings, capability set
// or GTK host.
constexpr int kExitRunFailed = 1;
constexpr std::string_view kAutomationSwitch = "--automation";

struct StartOptions {
  bool automation = false;
  std::vector<std::string> args;
};

// Keeps every argument, the program name and the switch included, because the full list is handed
// to a running copy. The switch must match exactly and is not looked for in argv[0]: {"app",
// "--automation"} gives two args and automation set, while "--automation=1" leaves it unset.
StartOptions read_options(int argc, char** argv) {
  StartOptions options;
  for (int i = 0; i < argc; ++i) {
    options.args.emplace_back(argv[i]);  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    if (i > 0 && options.args.back() == kAutomationSwitch) {
      options.automation = true;
    }
  }
  return options;
}

// The error_code overload keeps a deleted or unreadable working folder from throwing; the result
// is then an empty string.
std::string working_dir() {
  std::error_code error;
  auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
}

// Automated runs use a key of their own so they never hand over to, or take
// over from, a client that is running for real.
std::string instance_key(const std::string& identifier, bool automation) {
  return automation ? identifier + ".automation" : identifier;
}

}  // namespace

int run(int argc, char** argv) {
  const StartOptions options = read_options(argc, argv);
  // Read separately because the instance key is needed before the context has been created.
  const std::string identifier = app::configured_identifier();

  // Single instance: a later copy hands over and ends without a window.
  std::optional<Primary> primary;
  // Three outcomes: a Secondary hands over and exits with 0 whatever the hand-over returns, a
  // Primary is moved out so that it outlives this block, and an error leaves primary empty.
  if (auto acquired = acquire(instance_key(identifier, options.automation)); acquired) {
    if (auto* secondary = std::get_if<Secondary>(&acquired.value())) {
      static_cast<void>(secondary->hand_over({options.args, working_dir()}));
      return 0;
    }
    primary.emplace(std::move(std::get<Primary>(acquired.value())));
  }
  // When the key cannot be claimed the copy goes on as an ordinary one.

  auto created = create_context_on_thread(generated_context);
  if (auto* failure = std::get_if<ContextError>(&created)) {
    // The thread message is already complete, while a creation failure holds only the exception's
    // text and needs the prefix.
    if (failure->kind == ContextFailure::ThreadNotCreated) {
      std::cerr << failure->message << '\n';
    } else {
      std::cerr << "error: the generated application context failed during its creation: "
                << failure->message << '\n';
    }
    return kExitContextFailed;
  }
  const app::AppContext context = std::get<app::AppContext>(std::move(created));

  const facilities::SystemPathEnvironment environment;
  auto executable_dir = environment.executable_dir();
  if (!executable_dir) {
    std::cerr << "error: cannot find the folder of the executable: " << executable_dir.error()
              << '\n';
    return kExitRunFailed;
  }
  const auto settings =
      settings::load_settings(settings::settings_file_beside(executable_dir.value()));
  if (!settings) {
    std::cerr << "error: " << settings.error() << '\n';
    return kExitRunFailed;
  }
  const auto capabilities = capabilities::compiled_capability_set();
  if (!capabilities) {
    std::cerr << "error: the compiled capability set is broken: " << capabilities.error() << '\n';
    return kExitRunFailed;
  }

  // The folder is looked up each time the sidecar is run, not at start, so a failed lookup affects
  // that command and not the launch.
  OwnCommands own_commands([] { return resource_dir(); });
  dispatch::Dispatcher dispatcher(capabilities.value(), own_commands);
  const facilities::BaseFolders folders(environment);
  const dispatch::FacilityContext facility_context{environment, folders, settings.value()};
  // The facilities a page may call, in the order the host registers them.
  dispatch::add_file_operations(dispatcher, facility_context);
  dispatch::add_opener_operations(dispatcher, facility_context);
  dispatch::add_path_operations(dispatcher, facility_context);

  // Downloads are admitted like the "download to a file" operation; the save
  // dialog opens in the user's download folder.
  const facilities::DownloadPolicy download_policy(
      capabilities.value(), folders,
      folders.resolve(capabilities::ScopeFolder::download).value_or(std::filesystem::path("/tmp")));

  platform::gtk::HostOptions host_options;
  host_options.automation = options.automation;
  auto host = platform::gtk::GtkHost::create(context, host_options, dispatcher, settings.value());
  if (!host) {
    std::cerr << "error while running the application: " << host.error() << '\n';
    return kExitRunFailed;
  }
  platform::gtk::GtkHost& app = *host.value();
  app.handle_downloads(download_policy);
  // These operations act on the host's windows, so they can be added only once the host exists,
  // and are added before any page is loaded.
  platform::gtk::add_dialog_operations(dispatcher, app);
  platform::gtk::add_window_operations(dispatcher, app);
  platform::gtk::add_event_operations(dispatcher, app);

  if (primary) {
    // The callback passes the work to the main loop and moves the hand-over into the task, which
    // then owns the arguments and folder it uses later.
    static_cast<void>(primary->start(
        [&app](Handover handover) {
          app.post_to_main([&app, handover = std::move(handover)] {
            focus_login_window(app, handover.args, handover.working_dir);
          });
        },
        [](const Error& refused) {
          std::cerr << "single instance: refused a hand-over: " << refused.message << '\n';
        }));
  }

  // The windows must exist before the setup step, which looks the login window up by its label and
  // skips it when there is none.
  app.create_configured_windows();
  static_cast<void>(on_setup(app, std::cout));
  app.run();
  // Stopped while the host is still alive, since the callback given to start holds a reference to
  // it.
  if (primary) {
    primary->stop();
  }
  return 0;
}

}  // namespace kestrova::shell
