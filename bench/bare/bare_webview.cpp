// The bare baseline of the start-up and memory benchmarks: the same GTK 3 / WebKitGTK 4.1 layer
// as the host, one full-screen window showing a one-line page, and nothing else (no store, no
// bridge, no front end). `--windows 3` adds two more windows of the host's `systemSetting` and
// `dialog` sizes; like the host's windows they share the first window's web process. `--page`
// shows the HTML of a file instead (a static snapshot of the sign-in page: markup and styles, no
// script), resolving its addresses against `base-uri`.
//
//   kestrova-bench-bare [--windows <1..3>] [--page <html-file> <base-uri>]

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr const char* kPage = "<!doctype html><meta charset=utf-8><p>Kestrova</p>";

struct Size {
  int width;
  int height;
};
// The sizes of the host's auxiliary windows that the memory benchmark opens.
constexpr std::array<Size, 2> kExtraWindows{{{1340, 680}, {720, 300}}};

struct Options {
  int windows = 1;
  std::string html = kPage;
  std::string base_uri = "about:blank";
};

WebKitWebView* open_window(const Options& options, WebKitWebView* related, const Size* size) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* view = related != nullptr ? WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(related))
                                  : WEBKIT_WEB_VIEW(webkit_web_view_new());
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  if (size == nullptr) {
    gtk_window_fullscreen(GTK_WINDOW(window));
  } else {
    gtk_window_set_default_size(GTK_WINDOW(window), size->width, size->height);
  }
  webkit_web_view_load_html(view, options.html.c_str(), options.base_uri.c_str());
  gtk_widget_show_all(window);
  return view;
}

bool read_file(const char* path, std::string& contents) {
  gchar* data = nullptr;
  gsize length = 0;
  if (g_file_get_contents(path, &data, &length, nullptr) == FALSE) return false;
  contents.assign(data, length);
  g_free(data);
  return true;
}

// False on a malformed command line or an unreadable page file.
bool parse_options(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--windows" && i + 1 < argc) {
      const std::string_view count = argv[++i];
      if (count != "1" && count != "2" && count != "3") return false;
      options.windows = count[0] - '0';
    } else if (arg == "--page" && i + 2 < argc) {
      const char* file = argv[++i];
      options.base_uri = argv[++i];
      if (!read_file(file, options.html)) {
        std::fprintf(stderr, "cannot read %s\n", file);
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse_options(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--windows <1..3>] [--page <html-file> <base-uri>]\n", argv[0]);
    return 2;
  }
  gdk_set_allowed_backends("x11");
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    std::fprintf(stderr, "cannot open the X11 display\n");
    return 1;
  }
  WebKitWebView* first = open_window(options, nullptr, nullptr);
  for (int i = 1; i < options.windows; ++i) {
    open_window(options, first, &kExtraWindows.at(static_cast<std::size_t>(i - 1)));
  }
  gtk_main();
  return 0;
}
