/*
 * Serves requests on the app's own scheme from one callback, which splits them by path into host
 * calls and embedded files. A host call is checked for admission, turned into a command with JSON
 * arguments and an optional binary payload, and dispatched; its reply may come later and is posted
 * back to the main thread. A file request is answered at once from the store. Both paths build
 * their successful WebKit response in the same helper. The request object is kept alive by an
 * extra reference while a host call is pending.
 */
#include "gtk/app_scheme.hpp"

#include <optional>
#include <string_view>

#include "bridge/admission.hpp"
#include "bridge/protocol.hpp"
#include "web/asset_handler.hpp"
#include "web/percent_decode.hpp"

namespace kestrova::platform::gtk {

namespace {

// A missing header gives nullopt, while one that is present but empty gives an empty string. The
// difference matters to answer_invoke, where the mere presence of the arguments header changes how
// the body is read. The name is copied because a string_view need not end in a zero byte.
std::optional<std::string> header(SoupMessageHeaders* headers, std::string_view name) {
  if (headers == nullptr) {
    return std::nullopt;
  }
  const std::string key(name);
  const char* value = soup_message_headers_get_one(headers, key.c_str());
  if (value == nullptr) {
    return std::nullopt;
  }
  return std::string(value);
}

std::string read_body(WebKitURISchemeRequest* request) {
  std::string body;
  GInputStream* stream = webkit_uri_scheme_request_get_http_body(request);
  if (stream == nullptr) {
    return body;
  }
  char buffer[16384];
  gssize count = 0;
  // A read may return fewer bytes than asked for, so just count bytes are appended; 0 at the end
  // of the stream or a negative result on an error ends the loop.
  while ((count = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr)) > 0) {
    body.append(buffer, static_cast<std::size_t>(count));
  }
  g_object_unref(stream);
  return body;
}

// Hands a buffer to GLib without copying it.
template <class Buffer>
GBytes* to_gbytes(Buffer buffer) {
  // The buffer moves to the heap and is deleted by the free function once the last reference to
  // the GBytes is gone, so the bytes stay valid while WebKit is still reading.
  auto* owned = new Buffer(std::move(buffer));
  return g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer data) { delete static_cast<Buffer*>(data); },
      owned);
}

// Completes the request with status 200 for every body passed in, error replies included; the page
// tells those apart by the reply header. Buffer is a string or a byte vector, taken over without
// copying its contents.
template <class Buffer>
void finish(WebKitURISchemeRequest* request, const std::string& content_type,
            const std::vector<std::pair<std::string, std::string>>& headers, Buffer body) {
  GBytes* bytes = to_gbytes(std::move(body));
  const auto size = g_bytes_get_size(bytes);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream holds its own reference to the bytes, so this one can be dropped already.
  g_bytes_unref(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(response, 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  // The loader takes the type from set_content_type; pages read it from the headers.
  SoupMessageHeaders* response_headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(response_headers, "Content-Type", content_type.c_str());
  for (const auto& [name, value] : headers) {
    soup_message_headers_append(response_headers, name.c_str(), value.c_str());
  }
  // This call takes ownership of the header object, which is why it is not released below as the
  // response and stream are.
  webkit_uri_scheme_response_set_http_headers(response, response_headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

// The address of the page now shown in the requesting view, or an empty string when there is no
// view or it has no address yet.
std::string view_uri(WebKitURISchemeRequest* request) {
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const char* uri = view != nullptr ? webkit_web_view_get_uri(view) : nullptr;
  return uri != nullptr ? uri : "";
}

// Each path through here must call reply_to exactly once: it finishes the request and drops the
// reference taken below. Copies of the lambda share the same raw request pointer and add no
// reference of their own.
void answer_invoke(WebKitURISchemeRequest* request, const SchemeServices& services) {
  SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request);
  const std::string command = header(headers, bridge::kCommandHeader).value_or("");
  const std::string allow_origin(bridge::kAppOrigin);
  auto reply_to = [request, allow_origin](commands::Reply reply) {
    std::vector<std::pair<std::string, std::string>> reply_headers = {
        {"Access-Control-Allow-Origin", allow_origin}, {"Cache-Control", "no-store"}};
    switch (reply.kind) {
      case commands::Reply::Kind::Json:
        reply_headers.emplace_back(bridge::kReplyHeader, bridge::kReplyJson);
        finish(request, "application/json", reply_headers, reply.json.dump());
        break;
      case commands::Reply::Kind::Bytes:
        reply_headers.emplace_back(bridge::kReplyHeader, bridge::kReplyBytes);
        finish(request, "application/octet-stream", reply_headers, std::move(reply.bytes));
        break;
      case commands::Reply::Kind::Error:
        reply_headers.emplace_back(bridge::kReplyHeader, bridge::kReplyError);
        finish(request, "text/plain; charset=utf-8", reply_headers, std::move(reply.error));
        break;
    }
    g_object_unref(request);
  };
  // Keeps the request alive after this function returns, since the dispatcher may answer much
  // later.
  g_object_ref(request);

  const bridge::InvokeRequest invoke{webkit_uri_scheme_request_get_http_method(request) != nullptr
                                         ? webkit_uri_scheme_request_get_http_method(request)
                                         : "",
                                     header(headers, "Origin"),
                                     header(headers, bridge::kTokenHeader), view_uri(request)};
  // Checked before the body is read or parsed, so a refused call never reaches the dispatcher.
  if (!bridge::is_admitted(invoke, services.bridge_token)) {
    reply_to(commands::Reply::of_error(bridge::not_allowed_text(command)));
    return;
  }
  // Raw bytes (file contents) carry their named arguments in a header.
  commands::Call call;
  call.command = command;
  std::string body = read_body(request);
  std::string args_text;
  if (auto args_header = header(headers, bridge::kArgsHeader)) {
    // The arguments are percent-encoded to fit in a header: %7B%22a%22%3A1%7D becomes {"a":1}, and
    // the whole body goes into the payload untouched.
    args_text = web::percent_decode(*args_header);
    call.payload.assign(body.begin(), body.end());
  } else {
    args_text = std::move(body);
  }
  // With exceptions turned off, bad JSON yields a discarded value. An empty text is bad JSON too,
  // so a command without arguments still has to send {}; an array or a number parses but is
  // refused as well.
  call.args = nlohmann::json::parse(args_text, nullptr, false);
  if (call.args.is_discarded() || !call.args.is_object()) {
    reply_to(commands::Reply::of_error("invalid arguments for command " + command +
                                       ": expected a JSON object"));
    return;
  }
  call.caller = {services.label_of(webkit_uri_scheme_request_get_web_view(request)),
                 std::string(bridge::kAppOrigin)};
  // The reply may come from a worker; WebKit wants it on the main thread.
  auto post = services.post_to_main;
  services.dispatcher->dispatch(std::move(call), [post, reply_to](commands::Reply reply) mutable {
    post([reply_to, reply = std::move(reply)]() mutable { reply_to(std::move(reply)); });
  });
}

void answer_asset(WebKitURISchemeRequest* request, const SchemeServices& services) {
  // Falls back to the app's own origin when the view has no address to take one from, as can
  // happen on its first load.
  const std::string requesting_origin =
      bridge::origin_of(view_uri(request)).value_or(std::string(bridge::kAppOrigin));
  auto served = web::handle_asset_request(
      *services.assets, webkit_uri_scheme_request_get_uri(request), requesting_origin);
  if (!served) {
    // Only a damaged executable gets here; the page sees a failed load.
    g_warning("cannot serve %s: %s", webkit_uri_scheme_request_get_uri(request),
              served.error().c_str());
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, served.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  web::Response& response = served.value();
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;
  // The content type is taken out of the list because finish adds that header itself; left in, it
  // would be sent twice.
  for (auto& header : response.headers) {
    if (header.name == web::kContentTypeHeader) {
      content_type = std::move(header.value);
    } else {
      headers.emplace_back(std::move(header.name), std::move(header.value));
    }
  }
  finish(request, content_type, headers, std::move(response.body));
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  const auto& services = *static_cast<const SchemeServices*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  // Just an exact match is a host call; a longer path that merely begins the same way is treated
  // as a file.
  if (path != nullptr && std::string_view(path) == bridge::kInvokePath) {
    answer_invoke(request, services);
  } else {
    answer_asset(request, services);
  }
}

}  // namespace

void register_app_scheme(WebKitWebContext* context, const SchemeServices* services) {
  const std::string scheme(bridge::kScheme);
  // WebKit keeps the raw pointer and gets no destroy function, so it never frees the services; the
  // owner does.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), on_request,
                                         const_cast<SchemeServices*>(services), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Marks the scheme as secure, so pages count as a secure context, and then as one that
  // cross-origin requests may address.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace kestrova::platform::gtk
