// The window shell on Linux: a GTK 3 window holding a WebKitGTK web view that is served the
// embedded UI under app://main/.
#include <glib-unix.h>
#include <gdk/gdkwayland.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "away_monitor.hpp"
#include "away_tracker.hpp"
#include "bridge_protocol.hpp"
#include "bridge_script.hpp"
#include "busy_monitor.hpp"
#include "commands.hpp"
#include "embedded_files.hpp"
#include "gobject_ptr.hpp"
#include "atomic_file.hpp"
#include "handover.hpp"
#include "host_events.hpp"
#include "host_services_linux.hpp"
#include "navigation.hpp"
#include "paths.hpp"
#include "shell.hpp"
#include "startup.hpp"
#include "tray_linux.hpp"
#include "remembered.hpp"
#include "window_background_linux.hpp"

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

std::string crash_page();
// Served by the host itself, on the program's own origin so navigation lets it and its button
// through; the embedded UI has no such path.
constexpr const char* crash_page_path = "/stopped";
constexpr const char* crash_page_url = "app://main/stopped";

// Serves app://main/<path> from the embedded table (and the host's own error page). Runs on the
// main thread.
void serve_embedded_file(WebKitURISchemeRequest* request, gpointer) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  if (!uri || !is_own_url(uri)) {
    fail_request(request, G_IO_ERROR_NOT_FOUND, "not part of the program");
    return;
  }
  const char* path = webkit_uri_scheme_request_get_path(request);
  if (path && std::strcmp(path, crash_page_path) == 0) {
    auto* page = new std::string(crash_page());
    GBytes* data = g_bytes_new_with_free_func(page->data(), page->size(),
                                              [](gpointer p) { delete static_cast<std::string*>(p); }, page);
    GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(data));
    g_bytes_unref(data);
    GObjectPtr<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(page->size())));
    webkit_uri_scheme_response_set_status(response.get(), 200, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), "text/html");
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", "text/html; charset=utf-8");
    soup_message_headers_append(headers, "Content-Security-Policy", std::string(content_security_policy).c_str());
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
    return;
  }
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

// Hands host events to the page over the bridge script. Events go only to the program's own
// page; the web view runs them after any script already queued, in the order they were sent.
class WebViewEvents final : public EventSink {
 public:
  explicit WebViewEvents(const Bridge& bridge) : bridge_(bridge) {}
  void emit(std::string_view name, const nlohmann::json& payload) override {
    const std::optional<std::string> script = event_script(bridge_.token, name, payload);
    if (!script) {
      std::fprintf(stderr, "limberly: host event '%.*s' is not in the event table; dropped\n",
                   static_cast<int>(name.size()), name.data());
      return;
    }
    if (!bridge_.view) return;
    const char* page = webkit_web_view_get_uri(bridge_.view);
    if (!page || !is_own_url(page)) return;
    webkit_web_view_evaluate_javascript(bridge_.view, script->c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  const Bridge& bridge_;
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
  const char* page = bridge->view ? webkit_web_view_get_uri(bridge->view) : nullptr;
  if (!page || !is_own_url(page)) {
    send_answer(reply, context, reply_error(0, "message refused: not from the program's page"));
    return TRUE;
  }
  if (!jsc_value_is_string(message)) {
    send_answer(reply, context, reply_error(0, "malformed message: not text"));
    return TRUE;
  }
  char* text = jsc_value_to_string(message);
  auto parsed = parse_envelope(text ? text : "", bridge->token, program_envelope_limit);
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

bool desktop_speaks_russian() {
  const char* const* names = g_get_language_names();
  return names && names[0] && std::strncmp(names[0], "ru", 2) == 0;
}

// Shown instead of the program when its page keeps crashing, so the window is never left
// blank; the button loads the program again. Fixed text only.
std::string crash_page() {
  const bool ru = desktop_speaks_russian();
  std::string page = std::string("<!doctype html><html lang=\"") + (ru ? "ru" : "en") +
                     "\"><head><meta charset=\"utf-8\"><title>Limberly</title><style>"
                     ":root{color-scheme:light dark;font-family:system-ui,sans-serif}"
                     "body{margin:0;min-height:100vh;display:grid;place-content:center;text-align:center;"
                     "padding:24px;box-sizing:border-box}"
                     "h1{font-size:1.4rem;margin:0 0 .5rem}p{margin:0 auto 1.5rem;max-width:32rem}"
                     "a{display:inline-block;padding:.6rem 1.6rem;border-radius:999px;background:#226b41;color:#fff;"
                     "text-decoration:none;font-weight:600}a:focus-visible{outline:3px solid #7fc79a;outline-offset:3px}"
                     "</style></head><body><main><h1>";
  page += ru ? "Limberly перестал работать" : "Limberly stopped working";
  page += "</h1><p>";
  page += ru ? "Страница программы несколько раз подряд завершилась с ошибкой. Настройки и журнал сохранены."
             : "The program's page ended unexpectedly several times in a row. Your settings and log are kept.";
  page += "</p><a id=\"reload\" href=\"" + std::string(start_url) + "\">";
  page += ru ? "Перезагрузить" : "Reload";
  page += "</a></main></body></html>";
  return page;
}


// Everything the one window needs, alive from the first activation until the process ends.
struct Shell {
  ShellOptions options;
  std::vector<std::string> args;
  GtkApplication* app = nullptr;
  GtkWidget* window = nullptr;
  WebKitWebContext* context = nullptr;
  Bridge bridge;
  // Host sources (away, busy, tray) send their events here once the window exists.
  WebViewEvents events{bridge};
  std::unique_ptr<BusyMonitor> busy;
  // Lives until the process ends, like the services that reach it.
  LinuxTray* tray = nullptr;
  ReloadBudget reloads{3, std::chrono::seconds(60)};
  bool restart = false;
  bool failed = false;
  std::filesystem::path data_dir;
  AwayMonitor* away = nullptr;
  // The wait between hiding the window and handing over to the tray process, and whether the
  // window was closed for that hand-over.
  guint handover_timer = 0;
  bool handing_over = false;
  // A menu item of the tray process, for the page once it listens.
  std::optional<std::string> pending_tray_action;
  // The page has reported its phase: until then the tray shows what was handed over, which is
  // not reason enough to hand over again.
  bool page_reported = false;
};

// The window is being destroyed: from here on nothing may reach it or its web view, and the
// host's event sources are stopped before the main loop runs again (WebKit's helpers are still
// being waited for, and any event then would find the view freed).
void window_destroyed(Shell& shell) {
  if (shell.handover_timer) g_source_remove(shell.handover_timer);
  shell.handover_timer = 0;
  shell.window = nullptr;
  shell.bridge.view = nullptr;
  LinuxHostServices* services = shell.bridge.services;
  if (services) {
    // Withdrawn rather than left in the desktop's list; run_shell flushes the bus before the end.
    services->close_notification();
    services->on_notification_clicked(nullptr);
    services->on_window_background(nullptr);
    services->attach_tray(nullptr);
    services->set_busy_monitor(nullptr);
  }
  // Stopped, not deleted: this may run inside the tray's own menu call (Quit), which goes on
  // to look at the rest of its clicks.
  if (shell.tray) shell.tray->stop();
}

// A crashed page would leave the user without breaks: reload it, but when it keeps crashing
// show the error page (the user can try again from there) rather than loop forever.
gboolean on_page_crashed(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return FALSE;
  const bool reload = shell->reloads.allow(ReloadBudget::Clock::now());
  std::fprintf(stderr, "limberly: the page's process ended (%s); %s\n",
               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "memory limit" : "crash",
               reload ? "reloading" : "showing the error page");
  if (reload) {
    webkit_web_view_load_uri(view, std::string(start_url).c_str());
  } else {
    webkit_web_view_load_uri(view, crash_page_url);
  }
  return TRUE;
}

// Direct children of this process (WebKit's helper processes), read from /proc.
std::vector<pid_t> child_processes() {
  std::vector<pid_t> children;
  const pid_t self = getpid();
  GDir* proc = g_dir_open("/proc", 0, nullptr);
  if (!proc) return children;
  while (const char* entry = g_dir_read_name(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    gchar* text = nullptr;
    if (!g_file_get_contents((std::string("/proc/") + entry + "/stat").c_str(), &text, nullptr, nullptr)) continue;
    const char* after_name = std::strrchr(text, ')');
    long ppid = 0;
    if (after_name && std::sscanf(after_name + 1, " %*c %ld", &ppid) == 1 && ppid == self) {
      children.push_back(static_cast<pid_t>(pid));
    }
    g_free(text);
  }
  g_dir_close(proc);
  return children;
}

// After the window has closed: lets WebKit end its helpers (they write the page's storage out
// as they go), ends any that linger, and reaps every one, so the new image inherits no child
// it would never wait for.
void end_child_processes() {
  const gint64 deadline = g_get_monotonic_time() + 5 * G_TIME_SPAN_SECOND;
  while (!child_processes().empty() && g_get_monotonic_time() < deadline) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    for (const pid_t pid : child_processes()) waitpid(pid, nullptr, WNOHANG);
    g_usleep(20 * 1000);
  }
  for (const pid_t pid : child_processes()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}

// Gives up the application id before the new image asks for it; otherwise the new process
// could find the old one still registered, present nothing and exit.
void release_application_id(const std::string& app_id) {
  // The application's own connection, shared through GIO; it is already open, so this waits on
  // nothing. Messages on it keep their order: this release follows any GApplication sent.
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return;
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "ReleaseName",
                                                g_variant_new("(s)", app_id.c_str()),
                                                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  g_object_unref(bus);
}

void show_window(Shell& shell, const std::string& activation_token = {}) {
  if (!shell.window) return;
  // On Wayland a window takes the focus only with a token the compositor issued for a user's
  // action (a click on a notification, a launch); without one it gets an "is ready" notice.
  if (!activation_token.empty()) {
    GdkDisplay* display = gtk_widget_get_display(shell.window);
    if (GDK_IS_WAYLAND_DISPLAY(display)) {
      gdk_wayland_display_set_startup_notification_id(display, activation_token.c_str());
    } else {
      gtk_window_set_startup_id(GTK_WINDOW(shell.window), activation_token.c_str());
    }
  }
  gtk_window_present(GTK_WINDOW(shell.window));
}

std::int64_t tray_grace_ms() {
  constexpr std::int64_t grace = 60'000;
  const char* value = std::getenv("LIMBERLY_TRAY_GRACE_MS");
  if (!value || !*value) return grace;
  char* end = nullptr;
  const long long ms = std::strtoll(value, &end, 10);
  return *end == '\0' && ms >= 0 && ms <= grace ? ms : grace;
}

const std::int64_t tray_lead_ms = hand_back_lead(std::getenv("LIMBERLY_TRAY_LEAD_MS"));

// Whether the program, as it stands, could hand over to the tray process: the window closed to a
// tray that holds the icon, and the page waiting between breaks far enough from the next.
bool may_hand_over(const Shell& shell) {
  if (!shell.page_reported || !shell.window || gtk_widget_get_visible(shell.window) || !shell.tray || !shell.tray->hides_on_close()) return false;
  if (!should_hand_over(shell.tray->state(), g_get_real_time() / 1000, tray_lead_ms)) return false;
  const std::string program = beside_this_program("limberly-tray");
  return !program.empty() && access(program.c_str(), X_OK) == 0;
}

// Called whenever the window is shown or hidden, the page reports its phase, or the tray comes
// or goes: the wait for the hand-over starts again, or stops.
void rearm_hand_over(Shell& shell) {
  if (shell.handover_timer) g_source_remove(shell.handover_timer);
  shell.handover_timer = 0;
  if (shell.handing_over || !may_hand_over(shell)) return;
  shell.handover_timer = g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(tray_grace_ms()),
      [](gpointer data) -> gboolean {
        auto* owner = static_cast<Shell*>(data);
        owner->handover_timer = 0;
        if (!may_hand_over(*owner)) return G_SOURCE_REMOVE;
        // A return the tray process handed back has not reached the page yet: it decides what
        // the cycle does next, so the wait starts again.
        if (owner->away && owner->away->return_pending()) {
          rearm_hand_over(*owner);
          return G_SOURCE_REMOVE;
        }
        // The web view is destroyed the usual way, so WebKit writes the page's storage out; the
        // exec follows once the loop has ended (run_shell).
        owner->handing_over = true;
        gtk_widget_destroy(owner->window);
        return G_SOURCE_REMOVE;
      },
      &shell, nullptr);
}

// The tray icon and what its menu does to the window. The menu's cycle items go to the page,
// which owns the cycle; the window's own items stay here.
void attach_tray(Shell& shell, GDBusConnection* bus, const std::string& icon_png) {
  LinuxTray::Hooks hooks;
  hooks.window_shown = [&shell] { return shell.window && gtk_widget_get_visible(shell.window); };
  hooks.show_window = [&shell] { show_window(shell); };
  hooks.hide_window = [&shell] {
    if (shell.window) gtk_widget_hide(shell.window);
  };
  hooks.quit = [&shell] {
    if (shell.window) gtk_widget_destroy(shell.window);  // the last window: the application quits
  };
  hooks.page_action = [&shell](std::string_view action) { shell.events.emit("tray", {{"action", action}}); };
  hooks.availability_changed = [&shell](bool available) {
    // With the tray gone there is no way back to a hidden window: show it.
    if (!available && shell.window && !gtk_widget_get_visible(shell.window)) show_window(shell);
    shell.events.emit("tray", {{"available", available}});
    rearm_hand_over(shell);
  };
  shell.tray = new LinuxTray(bus, icon_png, std::move(hooks));
  shell.bridge.services->attach_tray(shell.tray);
  shell.bridge.services->on_notification_clicked([&shell](const std::string& token) { show_window(shell, token); });
}

// Closing the window hides it while a tray holds the icon and the user keeps the program there
// (the default); otherwise it ends the program.
gboolean on_delete(GtkWidget* window, GdkEvent*, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (!shell->tray || !shell->tray->hides_on_close()) return FALSE;
  gtk_widget_hide(window);
  shell->events.emit("tray", {{"closed", true}});  // the page says, once, where the program went
  return TRUE;
}

// Started at login: the window must neither come up in front nor take the focus. X11 window
// managers honour an iconic state set before the window maps; Wayland compositors ignore that
// and take a minimize request only from a mapped window, so there it follows the first map, and
// the window does not ask for the focus meanwhile.
void start_minimized(GtkWindow* window) {
  if (!GDK_IS_WAYLAND_DISPLAY(gtk_widget_get_display(GTK_WIDGET(window)))) {
    gtk_window_iconify(window);
    return;
  }
  gtk_window_set_focus_on_map(window, FALSE);
  auto* handler = new gulong(0);
  *handler = g_signal_connect_data(window, "map-event", G_CALLBACK(+[](GtkWidget* widget, GdkEvent*, gpointer data) -> gboolean {
                                     auto* id = static_cast<gulong*>(data);
                                     g_signal_handler_disconnect(widget, *id);
                                     gtk_window_iconify(GTK_WINDOW(widget));
                                     gtk_window_set_focus_on_map(GTK_WINDOW(widget), TRUE);
                                     return FALSE;
                                   }),
                                   handler, [](gpointer data, GClosure*) { delete static_cast<gulong*>(data); },
                                   G_CONNECT_DEFAULT);
}

void build_window(Shell& shell) {
  const std::string folder = instance_folder(shell.options.instance);
  const std::filesystem::path data_dir =
      data_directory(std::getenv("XDG_DATA_HOME"), g_get_home_dir()).parent_path() / folder;
  const std::filesystem::path cache_dir =
      cache_directory(std::getenv("XDG_CACHE_HOME"), g_get_home_dir()).parent_path() / folder;
  shell.data_dir = data_dir;
  const std::optional<std::string> data_problem = data_folder_problem(data_dir);
  if (data_problem) {
    std::fprintf(stderr, "limberly: cannot write the data folder %s: %s; changes will not be kept\n",
                 data_dir.c_str(), data_problem->c_str());
  }
  GObjectPtr<WebKitWebsiteDataManager> data_manager(webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr));
  shell.context = webkit_web_context_new_with_website_data_manager(data_manager.get());
  if (!shell.context) {
    std::fprintf(stderr, "limberly: cannot create the web view's context\n");
    shell.failed = true;
    return;
  }
  WebKitWebContext* context = shell.context;
  // One page from memory, never navigated back and forth: no page cache, the smallest memory cache.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // The page picks its language from navigator.languages; WebKit reports English unless told.
  std::vector<std::string> locale_names;
  for (const char* const* name = g_get_language_names(); name && *name; ++name) locale_names.emplace_back(*name);
  const std::vector<std::string> tags = language_tags(locale_names);
  if (!tags.empty()) {
    std::vector<const gchar*> list;
    for (const std::string& tag : tags) list.push_back(tag.c_str());
    list.push_back(nullptr);
    webkit_web_context_set_preferred_languages(context, list.data());
  }
  webkit_web_context_register_uri_scheme(context, std::string(app_scheme).c_str(), serve_embedded_file, nullptr,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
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
  GApplication* app = G_APPLICATION(shell.app);
  shell.bridge.services = new LinuxHostServices(
      g_application_get_dbus_connection(app), app,
      [&shell] {
        shell.restart = true;
        if (shell.window) gtk_widget_destroy(shell.window);  // the last window: the application quits
      },
      icon_png);
  if (data_problem) shell.bridge.services->set_data_folder_problem(data_dir.string(), *data_problem);
  shell.busy = std::make_unique<BusyMonitor>(shell.events);
  shell.bridge.services->set_busy_monitor(shell.busy.get());
  attach_tray(shell, g_application_get_dbus_connection(app), icon_png);
  // Until the page reports the setting (seconds under load), a close does what it said last time.
  std::optional<bool> kept_running = read_keep_running(data_dir);
  if (shell.tray && kept_running) shell.tray->set_keep_running(*kept_running);
  // Back from the tray process: the tray shows what it showed until the page reports, and a menu
  // item chosen there reaches the page once it listens. The file is read once; a later start
  // must not take an old one for news.
  std::optional<Handover> handed;
  {
    const std::filesystem::path file = handover_file(data_dir);
    gchar* text = nullptr;
    gsize size = 0;
    if (g_file_get_contents(file.c_str(), &text, &size, nullptr)) {
      HandoverParse parsed = parse_handover(std::string_view(text, size));
      g_free(text);
      if (shell.options.hand_back) handed = std::move(parsed.handover);
      if (handed && shell.tray) shell.tray->set_state(handed->tray);
      std::error_code ignored;
      std::filesystem::remove(file, ignored);
    }
    if (shell.options.hand_back == HandBack::start_work) shell.pending_tray_action = "start";
    if (shell.options.hand_back == HandBack::break_now) shell.pending_tray_action = "breakNow";
  }
  shell.bridge.services->on_tray_state([&shell] {
    shell.page_reported = true;
    if (shell.pending_tray_action) {
      const std::string action = *std::exchange(shell.pending_tray_action, std::nullopt);
      shell.events.emit("tray", {{"action", action}});
    }
    rearm_hand_over(shell);
  });
  shell.bridge.services->on_keep_running([data_dir, kept_running](bool on) mutable {
    if (kept_running == on) return;
    kept_running = on;
    const std::string text = format_keep_running(on);
    g_file_set_contents(keep_running_file(data_dir).c_str(), text.c_str(), static_cast<gssize>(text.size()), nullptr);
  });
  AwayMonitor* away = start_away_monitor(shell.events, g_application_get_dbus_connection(app),
                                         away_idle_threshold_ms(shell.options.automation, std::getenv("LIMBERLY_AWAY_IDLE_MS")),
                                         gdk_x11_events());
  // What the tray process saw of an absence goes on here, as if this process had watched it.
  if (handed && handed->away_since && handed->back_at) away->carry_return(*handed->away_since, *handed->back_at);
  if (handed && handed->away_since && !handed->back_at) away->carry(*handed->away_since);
  shell.bridge.services->set_away_monitor(away);
  shell.away = away;
  shell.bridge.token = make_bridge_token();
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  WebKitUserScript* script =
      webkit_user_script_new(bridge_script(shell.bridge.token).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  const std::string handler(bridge_handler_name);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(), nullptr);
  g_signal_connect(content, ("script-message-with-reply-received::" + handler).c_str(), G_CALLBACK(on_bridge_message),
                   &shell.bridge);

  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "settings", settings,
                                            "user-content-manager", content, "website-policies", policies,
                                            "is-controlled-by-automation", shell.options.automation ? TRUE : FALSE,
                                            nullptr));
  g_object_unref(content);
  g_object_unref(settings);
  g_object_unref(policies);
  if (!view) {
    std::fprintf(stderr, "limberly: cannot create the web view\n");
    shell.failed = true;
    return;
  }
  shell.bridge.view = WEBKIT_WEB_VIEW(view);
  if (shell.options.automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
  }

  set_window_icon(icon_png);
  GtkWidget* window = gtk_application_window_new(shell.app);
  shell.window = window;
  shell.bridge.services->attach_window(GTK_WINDOW(window), shell.options.automation);
  gtk_window_set_title(GTK_WINDOW(window), window_title);
  gtk_window_set_default_size(GTK_WINDOW(window), initial_width, initial_height);
  // The web view's own minimum makes GTK refuse any window size below it, whoever asks.
  gtk_widget_set_size_request(view, minimum_width, minimum_height);
  gtk_container_add(GTK_CONTAINER(window), view);
  // The page's last background from the first frame on: a dark page must not open on white.
  if (const auto colour = read_background(data_dir)) show_window_background(window, WEBKIT_WEB_VIEW(view), *colour);
  shell.bridge.services->on_window_background([window, view, data_dir](Rgb colour) {
    show_window_background(window, WEBKIT_WEB_VIEW(view), colour);
    keep_window_background(data_dir, colour);
  });

  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
  g_signal_connect(view, "notify::title", G_CALLBACK(follow_title), window);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_page_crashed), &shell);
  // A close request of the page's own (or a driver's) closes the window, and that ends the program.
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), &shell);
  g_signal_connect(window, "notify::visible", G_CALLBACK(+[](GObject*, GParamSpec*, gpointer data) {
                     auto* owner = static_cast<Shell*>(data);
                     if (owner->tray) owner->tray->window_visibility_changed();
                     rearm_hand_over(*owner);
                   }),
                   &shell);
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     window_destroyed(*static_cast<Shell*>(data));
                   }),
                   &shell);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), std::string(start_url).c_str());
  if (shell.options.minimized) start_minimized(GTK_WINDOW(window));
  if (shell.options.hand_back && shell.options.hand_back != HandBack::show) {
    // Back for the break or a menu item: the window stays closed in the tray, as it was.
    gtk_widget_show(view);
  } else {
    gtk_widget_show_all(window);
  }
  gtk_widget_grab_focus(view);
}

// The first start builds the window; a later start of the program (in another process) lands
// here too, and only raises it.
std::string launch_token(GApplication* app);

void on_activate(GApplication* app, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (shell->window) {
    show_window(*shell, launch_token(app));
    return;
  }
  if (shell->context) return;  // the window was built once and has closed
  build_window(*shell);
}

}  // namespace

// The token this process was started with, if any.
static std::string launch_token_of_this_start;

// The application, with one addition to GTK's: it keeps the activation token a launch hands over
// (a second start passes its launcher's), for the window to take the focus with on Wayland.
struct LimberlyApplication {
  GtkApplication parent_instance;
};
struct LimberlyApplicationClass {
  GtkApplicationClass parent_class;
};
G_DEFINE_TYPE(LimberlyApplication, limberly_application, GTK_TYPE_APPLICATION)

static void limberly_application_init(LimberlyApplication*) {}

static void limberly_application_before_emit(GApplication* app, GVariant* platform_data) {
  const gchar* token = nullptr;
  if (!g_variant_lookup(platform_data, "activation-token", "&s", &token)) {
    g_variant_lookup(platform_data, "desktop-startup-id", "&s", &token);
  }
  g_object_set_data_full(G_OBJECT(app), "limberly-launch-token", g_strdup(token ? token : ""), g_free);
  G_APPLICATION_CLASS(limberly_application_parent_class)->before_emit(app, platform_data);
}

static void limberly_application_add_platform_data(GApplication* app, GVariantBuilder* builder) {
  G_APPLICATION_CLASS(limberly_application_parent_class)->add_platform_data(app, builder);
  if (!launch_token_of_this_start.empty()) {
    g_variant_builder_add(builder, "{sv}", "activation-token", g_variant_new_string(launch_token_of_this_start.c_str()));
  }
}

static void limberly_application_class_init(LimberlyApplicationClass* klass) {
  G_APPLICATION_CLASS(klass)->before_emit = limberly_application_before_emit;
  G_APPLICATION_CLASS(klass)->add_platform_data = limberly_application_add_platform_data;
}

namespace {

std::string launch_token(GApplication* app) {
  const auto* token = static_cast<const gchar*>(g_object_get_data(G_OBJECT(app), "limberly-launch-token"));
  return token ? token : "";
}

// A polite end (SIGTERM from the session or a test, Ctrl-C in a terminal) closes the window the
// normal way, so WebKit's helpers finish their writes and are reaped before the process ends.
gboolean on_terminate(gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  if (shell->window) {
    gtk_widget_destroy(shell->window);
  } else {
    g_application_quit(G_APPLICATION(shell->app));
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace

namespace {

// The arguments the full program was started with, for the next start of it; without the
// one-off ones (a start at login, a hand-back).
std::vector<std::string> lasting_args(const std::vector<std::string>& args) {
  std::vector<std::string> kept;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] != "--minimized" && !args[i].starts_with("--hand-back=")) kept.push_back(args[i]);
  }
  return kept;
}

[[noreturn]] void exec_or_exit(std::vector<std::string> args) {
  exec_program(args[0], args);
  std::fprintf(stderr, "limberly: cannot start %s: %s\n", args[0].c_str(), std::strerror(errno));
  _exit(1);
}

// The window is gone and WebKit with it: the state goes to the hand-over file, and this process
// becomes the tray process. Should that fail, it becomes the full program again, its window
// hidden in the tray, rather than leave the user without breaks.
int hand_over(Shell& shell, const std::string& app_id, const std::string& executable) {
  const std::string installed = shell.bridge.services ? shell.bridge.services->restart_executable() : "";
  const std::string program = installed.empty() ? executable : installed;
  Handover handover{shell.tray->state(), program, {}, {}};
  // An absence under way goes on in the tray process.
  if (shell.bridge.services) {
    const nlohmann::json away = shell.bridge.services->away_state();
    if (away.value("away", false)) handover.away_since = away.value("since", std::int64_t{0});
  }
  const std::string text = format_handover(handover);
  const std::vector<std::string> kept = lasting_args(shell.args);
  const std::optional<std::string> problem = replace_file_contents(handover_file(shell.data_dir).string(), text);
  release_application_id(app_id);
  if (!problem) {
    std::vector<std::string> args{beside_this_program("limberly-tray")};
    if (!shell.options.instance.empty()) args.push_back("--instance=" + shell.options.instance);
    args.push_back("--");
    args.insert(args.end(), kept.begin(), kept.end());
    exec_program(args[0], args);
    std::fprintf(stderr, "limberly: cannot start the tray process %s: %s\n", args[0].c_str(), std::strerror(errno));
  } else {
    std::fprintf(stderr, "limberly: cannot write the hand-over file: %s\n", problem->c_str());
  }
  std::vector<std::string> args{program};
  args.insert(args.end(), kept.begin(), kept.end());
  args.push_back("--hand-back=" + std::string(hand_back_name(HandBack::due)));
  exec_or_exit(std::move(args));
}

}  // namespace

int run_shell(int& argc, char**& argv, const ShellOptions& options) {
  std::vector<std::string> original_args(argv, argv + argc);
  std::string executable = "/proc/self/exe";
  if (gchar* path = g_file_read_link("/proc/self/exe", nullptr)) {
    executable = path;
    g_free(path);
  }
  // A launcher's activation token goes with the activation to the running first instance, whose
  // window takes the focus with it (see LimberlyApplication). GTK 3 passes on only the older
  // DESKTOP_STARTUP_ID; newer Wayland launchers give XDG_ACTIVATION_TOKEN alone.
  for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
    if (const char* token = std::getenv(name); token && *token && launch_token_of_this_start.empty()) {
      launch_token_of_this_start = token;
    }
  }
  g_unsetenv("XDG_ACTIVATION_TOKEN");  // not for WebKit's helpers
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "limberly: cannot open a window: no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return 1;
  }
  g_set_application_name(window_title);
  g_set_prgname(LIMBERLY_APP_ID);

  auto* shell = new Shell;  // outlives the loop: late callbacks may still find it
  shell->options = options;
  shell->args = original_args;
  const std::string app_id = instance_app_id(LIMBERLY_APP_ID, options.instance);
  shell->app = GTK_APPLICATION(g_object_new(limberly_application_get_type(), "application-id", app_id.c_str(), "flags",
                                            G_APPLICATION_DEFAULT_FLAGS, nullptr));
  g_signal_connect(shell->app, "activate", G_CALLBACK(on_activate), shell);
  g_unix_signal_add(SIGTERM, on_terminate, shell);
  g_unix_signal_add(SIGINT, on_terminate, shell);
  // The options are this program's own, already read; GApplication is given none of them.
  char* program_only[] = {argv[0], nullptr};
  const int status = g_application_run(G_APPLICATION(shell->app), 1, program_only);
  if (shell->failed) return 1;
  // The window is gone; nothing the sound server, the display or the bus reports matters now.
  shell->busy.reset();
  // The window is gone. Nothing of WebKit's outlives the program, nor is inherited by the new
  // image of a restart.
  if (shell->context) {
    g_object_unref(shell->context);
    shell->context = nullptr;
  }
  end_child_processes();
  // The withdrawal of the notification (queued when the window went) leaves before the process
  // does. The application's own connection, shared through GIO and already open: nothing waits.
  if (shell->bridge.services) {
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_flush_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
  }
  if (shell->handing_over) return hand_over(*shell, app_id, executable);
  if (!shell->restart) return status;

  // A restart: free the id, then become the new program in this same process.
  release_application_id(app_id);
  std::vector<std::string> args;
  // The page asked for this restart while the user was there: come back shown, not iconified.
  for (const std::string& arg : shell->args) {
    if (arg != "--minimized") args.push_back(arg);
  }
  // The file by its name, so a program that was replaced on disk (an update) starts as the new
  // version, and the process keeps its name.
  const std::string installed = shell->bridge.services ? shell->bridge.services->restart_executable() : "";
  if (!installed.empty()) exec_program(installed, args);
  exec_program(executable, args);
  std::fprintf(stderr, "limberly: cannot restart: %s\n", std::strerror(errno));
  return 1;
}

}  // namespace limberly
