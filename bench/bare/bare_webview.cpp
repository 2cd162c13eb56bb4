// The bare baseline of the start-up and memory benchmarks: the same GTK 3 / WebKitGTK 4.1 layer
// as the host, one full-screen window showing a one-line page, and nothing else (no store, no
// bridge, no front end). `--windows 3` adds two more windows of the host's `systemSetting` and
// `dialog` sizes; like the host's windows they share the first window's web process.
//
//   kestrova-bench-bare [--windows <1..3>]

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

constexpr const char* kPage = "<!doctype html><meta charset=utf-8><p>Kestrova</p>";

struct Size {
  int width;
  int height;
};
// The sizes of the host's auxiliary windows that the memory benchmark opens.
constexpr std::array<Size, 2> kExtraWindows{{{1340, 680}, {720, 300}}};

WebKitWebView* open_window(WebKitWebView* related, const Size* size) {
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
  webkit_web_view_load_html(view, kPage, "about:blank");
  gtk_widget_show_all(window);
  return view;
}

int window_count(int argc, char** argv) {
  if (argc == 1) return 1;
  if (argc == 3 && std::strcmp(argv[1], "--windows") == 0) {
    const std::string_view count = argv[2];
    if (count == "1" || count == "2" || count == "3") return count[0] - '0';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int windows = window_count(argc, argv);
  if (windows == 0) {
    std::fprintf(stderr, "usage: %s [--windows <1..3>]\n", argv[0]);
    return 2;
  }
  gdk_set_allowed_backends("x11");
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    std::fprintf(stderr, "cannot open the X11 display\n");
    return 1;
  }
  WebKitWebView* first = open_window(nullptr, nullptr);
  for (int i = 1; i < windows; ++i) {
    open_window(first, &kExtraWindows.at(static_cast<std::size_t>(i - 1)));
  }
  gtk_main();
  return 0;
}
