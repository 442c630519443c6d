// The window shell on Linux: a GTK 3 window holding a WebKitGTK web view that is served the
// embedded UI under app://main/.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "bridge_protocol.hpp"
#include "bridge_script.hpp"
#include "commands.hpp"
#include "embedded_files.hpp"
#include "gobject_ptr.hpp"
#include "host_services_linux.hpp"
#include "navigation.hpp"
#include "paths.hpp"
#include "shell.hpp"

namespace limberly {
namespace {

constexpr const char* window_title = "Limberly";
constexpr int initial_width = 1200;
constexpr int initial_height = 800;
constexpr int minimum_width = 420;
constexpr int minimum_height = 560;

void fail_request(WebKitURISchemeRequest* request, GIOErrorEnum code, const std::string& message) {
  GError* error = g_error_new_literal(G_IO_ERROR, code, message.c_str());
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

// Serves app://main/<path> from the embedded table. Runs on the main thread.
void serve_embedded_file(WebKitURISchemeRequest* request, gpointer) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !is_own_url(uri)) {
    fail_request(request, G_IO_ERROR_NOT_FOUND, "not part of the program");
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  const EmbeddedFile* file = resolve_request(embedded_files(), path && *path ? path : "/");
  if (!file) {
    fail_request(request, G_IO_ERROR_NOT_FOUND, std::string("not found: ") + (path ? path : "/"));
    return;
  }
  std::optional<std::string> bytes = decompress(*file);
  if (!bytes) {
    fail_request(request, G_IO_ERROR_FAILED, std::string("damaged embedded file: ") + std::string(file->path));
    return;
  }
  const gsize size = bytes->size();
  auto* owned = new std::string(std::move(*bytes));
  GBytes* data = g_bytes_new_with_free_func(owned->data(), size, [](gpointer p) { delete static_cast<std::string*>(p); }, owned);
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(data));
  g_bytes_unref(data);

  const std::string_view full_type = content_type_for(file->path);
  const std::string mime(full_type.substr(0, full_type.find(';')));
  GObjectPtr<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", std::string(full_type).c_str());
  soup_message_headers_append(headers, "Content-Security-Policy", std::string(content_security_policy).c_str());
  soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Keeps the web view on the program's own pages: no other site can ever run inside the window.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (uri && is_own_url(uri)) {
        webkit_policy_decision_use(decision);
      } else {
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);  // the program has exactly one window
      return TRUE;
    default:
      return FALSE;
  }
}

// The window title follows the page's title, so a due break ("⏰ ...") shows in the task bar.
void follow_title(WebKitWebView* view, GParamSpec*, gpointer window) {
  const char* title = webkit_web_view_get_title(view);
  gtk_window_set_title(GTK_WINDOW(window), title && *title ? title : window_title);
}

// A crashed page would leave the user without breaks; reload it, but not forever if it keeps
// crashing at load.
gboolean reload_after_crash(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  static int reloads = 0;
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return FALSE;
  const bool reload = ++reloads <= 3;
  std::fprintf(stderr, "limberly: the page's process ended (%s)%s\n",
               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memory limit" : "crash",
               reload ? "; reloading" : "");
  if (reload) webkit_web_view_load_uri(view, std::string(start_url).c_str());
  return TRUE;
}

std::string embedded_icon_png() {
  for (const EmbeddedFile& file : embedded_files()) {
    if (file.path == "/icon-192.png") return decompress(file).value_or("");
  }
  return {};
}

void set_window_icon(const std::string& png) {
  if (png.empty()) return;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    if (GdkPixbuf* icon = gdk_pixbuf_loader_get_pixbuf(loader)) gtk_window_set_default_icon(icon);
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
}

// What the page's calls reach: the secret the injected script signs with, and the services.
struct Bridge {
  WebKitWebView* view = nullptr;
  std::string token;
  LinuxHostServices* services = nullptr;
};

void send_answer(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& json) {
  GObjectPtr<JSCValue> value(jsc_value_new_string(context, json.c_str()));
  webkit_script_message_reply_return_value(reply, value.get());
}

// One call from the page. Every path answers exactly once; answers are JSON text the injected
// script parses, never code.
gboolean on_bridge_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                           gpointer data) {
  auto* bridge = static_cast<Bridge*>(data);
  JSCContext* context = jsc_value_get_context(message);
  const char* page = webkit_web_view_get_uri(bridge->view);
  if (!page || !is_own_url(page)) {
    send_answer(reply, context, reply_error(0, "message refused: not from the program's page"));
    return TRUE;
  }
  if (!jsc_value_is_string(message)) {
    send_answer(reply, context, reply_error(0, "malformed message: not text"));
    return TRUE;
  }
  char* text = jsc_value_to_string(message);
  auto parsed = parse_envelope(text ? text : "", bridge->token);
  g_free(text);
  if (auto* error = std::get_if<EnvelopeError>(&parsed)) {
    send_answer(reply, context, reply_error(error->id.value_or(0), error->message));
    return TRUE;
  }
  const Call& call = std::get<Call>(parsed);
  webkit_script_message_reply_ref(reply);
  g_object_ref(context);
  dispatch(call, *bridge->services, [reply, context, id = call.id](Answer answer) {
    send_answer(reply, context, answer.ok ? reply_ok(id, answer.result) : reply_error(id, answer.error));
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  });
  return TRUE;
}

WebKitWebView* hand_view_to_driver(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  WebKitApplicationInfo* info = webkit_application_info_new();  // boxed, not a GObject
  webkit_application_info_set_name(info, "Limberly");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(hand_view_to_driver), view);
}

}  // namespace

int run_shell(int& argc, char**& argv, const ShellOptions& options) {
  std::vector<std::string> original_args(argv, argv + argc);
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "limberly: cannot open a window: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }
  g_set_application_name(window_title);
  g_set_prgname(LIMBERLY_APP_ID);

  const std::string data_dir = data_directory(std::getenv("XDG_DATA_HOME"), g_get_home_dir()).string();
  const std::string cache_dir = cache_directory(std::getenv("XDG_CACHE_HOME"), g_get_home_dir()).string();
  GObjectPtr<WebKitWebsiteDataManager> data_manager(webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr));
  GObjectPtr<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(data_manager.get()));
  if (!context) {
    std::fprintf(stderr, "limberly: cannot create the web view's context\n");
    return 1;
  }
  webkit_web_context_register_uri_scheme(context.get(), std::string(app_scheme).c_str(), serve_embedded_file, nullptr,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context.get());
  // Secure, so local storage and the page's secure-context APIs (audio, crypto) behave as on https.
  webkit_security_manager_register_uri_scheme_as_secure(security, std::string(app_scheme).c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(app_scheme).c_str());

  WebKitSettings* settings = webkit_settings_new();
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // Measured here under software GL: with compositing the ticking working period costs about
  // three times the CPU, and the window holds over 100 MB more (scripts/bench-host.sh).
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // A break tone must sound although nothing was pressed since the page loaded; the setting
  // above covers media elements, this policy lets an AudioContext start.
  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);

  // The bridge: one global defined before any page script runs, in the top frame only.
  const std::string icon_png = embedded_icon_png();
  // Lives until the process ends: a permission read still running on its worker thread when the
  // window closes must not find the services gone.
  auto* services = new LinuxHostServices(original_args, icon_png);
  Bridge bridge{nullptr, make_bridge_token(), services};
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script =
      webkit_user_script_new(bridge_script(bridge.token).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  const std::string handler(bridge_handler_name);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(), nullptr);
  g_signal_connect(content, ("script-message-with-reply-received::" + handler).c_str(), G_CALLBACK(on_bridge_message),
                   &bridge);

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(), "settings", settings,
                                            "user-content-manager", content, "website-policies", policies,
                                            "is-controlled-by-automation", options.automation ? TRUE : FALSE, nullptr));
  g_object_unref(content);
  g_object_unref(settings);
  g_object_unref(policies);
  if (!view) {
    std::fprintf(stderr, "limberly: cannot create the web view\n");
    return 1;
  }
  bridge.view = WEBKIT_WEB_VIEW(view);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(context.get(), TRUE);
    g_signal_connect(context.get(), "automation-started", G_CALLBACK(on_automation_started), view);
  }

  set_window_icon(icon_png);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), window_title);
  gtk_window_set_default_size(GTK_WINDOW(window), initial_width, initial_height);
  // The web view's own minimum makes GTK refuse any window size below it, whoever asks.
  gtk_widget_set_size_request(view, minimum_width, minimum_height);
  gtk_container_add(GTK_CONTAINER(window), view);

  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
  g_signal_connect(view, "notify::title", G_CALLBACK(follow_title), window);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(reload_after_crash), nullptr);
  // A close request of the page's own (or a driver's) closes the window, and that ends the program.
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), std::string(start_url).c_str());
  if (options.minimized) gtk_window_iconify(GTK_WINDOW(window));
  gtk_widget_show_all(window);
  gtk_widget_grab_focus(view);
  gtk_main();
  return 0;
}

}  // namespace limberly
