// A GTK module that reports, from inside a WebKitGTK program, when each of its web views first
// painted content and which resources the views requested. The start-up, memory and payload
// benchmarks load it into the host and into the bare baseline alike (GTK_MODULES=<path of this
// library>), so both are observed the same way without changing either program.
//
// What to run in the pages comes from the benchmark, as bodies of async functions:
//   KESTROVA_PROBE_PAINT      run in every view when its page commits; resolves with
//                             [wall-clock ms, ms since navigation] of the first contentful paint
//   KESTROVA_PROBE_AFTER_FCP  run once in the first view after its first contentful paint
// Lines go to the file descriptor named by KESTROVA_PROBE_FD (the benchmark passes a pipe):
//   request <method> <uri>   a view started loading a resource (the page itself included)
//   fcp <uri> <epoch-ms> <ms> what KESTROVA_PROBE_PAINT resolved with for a view's page
//   loaded <uri>             a view finished loading its page
//   script <result-json>     what KESTROVA_PROBE_AFTER_FCP resolved with
//   script-error <text>      that function threw or could not run
//   error <text>             the probe could not read what it was asked for

#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <string>

namespace {

int output_fd = -1;
std::string paint_script;
std::string after_fcp_script;
bool after_fcp_done = false;

void report(const std::string& line) {
  if (output_fd < 0) return;
  const std::string text = line + "\n";
  // One write per line keeps lines whole on the pipe.
  if (write(output_fd, text.data(), text.size()) < 0) output_fd = -1;
}

std::string uri_of(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return uri != nullptr ? uri : "";
}

std::string error_text(GError* error) {
  std::string text = error != nullptr ? error->message : "unknown error";
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  g_clear_error(&error);
  return text;
}

void on_after_fcp_script(GObject* source, GAsyncResult* result, gpointer /*data*/) {
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source),
                                                                          result, &error);
  if (value == nullptr) {
    report("script-error " + error_text(error));
    return;
  }
  gchar* json = jsc_value_to_json(value, 0);
  report(std::string("script ") + (json != nullptr ? json : "null"));
  g_free(json);
  g_object_unref(value);
}

void run_after_fcp_script(WebKitWebView* view) {
  if (after_fcp_script.empty() || after_fcp_done) return;
  after_fcp_done = true;
  webkit_web_view_call_async_javascript_function(view, after_fcp_script.c_str(), -1, nullptr,
                                                 nullptr, nullptr, nullptr, on_after_fcp_script,
                                                 nullptr);
}

void on_first_paint(GObject* source, GAsyncResult* result, gpointer /*data*/) {
  auto* view = WEBKIT_WEB_VIEW(source);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(view, result, &error);
  if (value == nullptr) {
    report("error first contentful paint of " + uri_of(view) + ": " + error_text(error));
    return;
  }
  JSCValue* wall_clock = jsc_value_object_get_property_at_index(value, 0);
  JSCValue* since_navigation = jsc_value_object_get_property_at_index(value, 1);
  char when[96];
  g_snprintf(when, sizeof when, "%.3f %.3f", jsc_value_to_double(wall_clock),
             jsc_value_to_double(since_navigation));
  g_object_unref(since_navigation);
  g_object_unref(wall_clock);
  g_object_unref(value);
  report("fcp " + uri_of(view) + " " + when);
  run_after_fcp_script(view);
}

gboolean on_load_changed(GSignalInvocationHint* /*hint*/, guint count, const GValue* values,
                         gpointer /*data*/) {
  if (count < 2) return TRUE;
  auto* view = WEBKIT_WEB_VIEW(g_value_get_object(&values[0]));
  const auto event = static_cast<WebKitLoadEvent>(g_value_get_enum(&values[1]));
  if (event == WEBKIT_LOAD_COMMITTED && !paint_script.empty()) {
    webkit_web_view_call_async_javascript_function(view, paint_script.c_str(), -1, nullptr, nullptr,
                                                   nullptr, nullptr, on_first_paint, nullptr);
  } else if (event == WEBKIT_LOAD_FINISHED) {
    report("loaded " + uri_of(view));
  }
  return TRUE;  // stay hooked for every later emission
}

gboolean on_resource_load_started(GSignalInvocationHint* /*hint*/, guint count,
                                  const GValue* values, gpointer /*data*/) {
  if (count < 3) return TRUE;
  auto* request = WEBKIT_URI_REQUEST(g_value_get_object(&values[2]));
  const char* uri = webkit_uri_request_get_uri(request);
  const char* method = webkit_uri_request_get_http_method(request);
  report(std::string("request ") + (method != nullptr ? method : "GET") + " " +
         (uri != nullptr ? uri : ""));
  return TRUE;
}

void hook(const char* signal, GSignalEmissionHook function) {
  const guint id = g_signal_lookup(signal, WEBKIT_TYPE_WEB_VIEW);
  if (id == 0) {
    report(std::string("error no signal ") + signal);
    return;
  }
  g_signal_add_emission_hook(id, 0, function, nullptr, nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void gtk_module_init(gint* /*argc*/, gchar*** /*argv*/) {
  const char* fd = g_getenv("KESTROVA_PROBE_FD");
  if (fd == nullptr) return;
  output_fd = std::atoi(fd);
  if (const char* body = g_getenv("KESTROVA_PROBE_PAINT")) paint_script = body;
  if (const char* body = g_getenv("KESTROVA_PROBE_AFTER_FCP")) after_fcp_script = body;
  // Helper processes must not inherit the module or write to whatever their descriptor is.
  for (const char* name :
       {"KESTROVA_PROBE_FD", "KESTROVA_PROBE_PAINT", "KESTROVA_PROBE_AFTER_FCP"}) {
    g_unsetenv(name);
  }
  g_unsetenv("GTK_MODULES");
  // The web view's class must exist before its signals can be hooked.
  g_type_class_unref(g_type_class_ref(WEBKIT_TYPE_WEB_VIEW));
  hook("load-changed", on_load_changed);
  hook("resource-load-started", on_resource_load_started);
}
