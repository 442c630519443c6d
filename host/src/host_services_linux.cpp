#include "host_services_linux.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "paths.hpp"
#include "xml_escape.hpp"

namespace limberly {
namespace {

constexpr const char* bus_name = "org.freedesktop.Notifications";
constexpr const char* object_path = "/org/freedesktop/Notifications";
constexpr const char* interface_name = "org.freedesktop.Notifications";
// The key of the labelled button that brings the window up, as a click on the notification does.
constexpr const char* show_action = "show";
// A stuck server costs this long before the page hears false and falls back; the bus default
// (25 s) would hold the break's notification far too long.
constexpr int call_timeout_ms = 2000;

void report_failure(const char* what) { std::fprintf(stderr, "notification failed: %s\n", what); }

// The icon as an image-data hint (iiibiiay), so the server needs no file of ours.
GVariant* make_icon_hint(const std::string& png) {
  if (png.empty()) return nullptr;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GVariant* hint = nullptr;
  if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
      const int height = gdk_pixbuf_get_height(pixbuf);
      const int stride = gdk_pixbuf_get_rowstride(pixbuf);
      const gsize size = gdk_pixbuf_get_byte_length(pixbuf);
      GVariant* pixels = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, gdk_pixbuf_read_pixels(pixbuf), size, 1);
      hint = g_variant_ref_sink(g_variant_new("(iiibii@ay)", gdk_pixbuf_get_width(pixbuf), height, stride,
                                              gdk_pixbuf_get_has_alpha(pixbuf), gdk_pixbuf_get_bits_per_sample(pixbuf),
                                              gdk_pixbuf_get_n_channels(pixbuf), pixels));
    }
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  g_object_unref(loader);
  return hint;
}

// One asynchronous call to the notification server; `done` gets the reply, or null and the
// error. Runs on the main loop; nothing waits for the answer.
using CallDone = std::function<void(GVariant* reply, const GError* error)>;

void call_server(GDBusConnection* bus, const char* method, GVariant* parameters, const GVariantType* reply_type,
                 GDBusCallFlags flags, CallDone done) {
  g_dbus_connection_call(
      bus, bus_name, object_path, interface_name, method, parameters, reply_type, flags, call_timeout_ms, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<CallDone> finish(static_cast<CallDone*>(data));
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        (*finish)(reply, error);
        if (reply) g_variant_unref(reply);
        if (error) g_error_free(error);
      },
      new CallDone(std::move(done)));
}

// GNOME keeps a per-application switch; elsewhere the desktop offers none the program can read.
// The key is the application id lower-cased with dots as dashes.
std::optional<bool> gnome_notifications_enabled() {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return std::nullopt;
  GSettingsSchema* schema =
      g_settings_schema_source_lookup(source, "org.gnome.desktop.notifications.application", TRUE);
  if (!schema) return std::nullopt;
  std::string key = LIMBERLY_APP_ID;
  for (char& c : key) c = c == '.' ? '-' : static_cast<char>(g_ascii_tolower(c));
  const std::string path = "/org/gnome/desktop/notifications/application/" + key + "/";
  GSettings* settings = g_settings_new_full(schema, nullptr, path.c_str());
  const bool enabled = g_settings_get_boolean(settings, "enable");
  g_object_unref(settings);
  g_settings_schema_unref(schema);
  return enabled;
}

// The per-user install this process was started from, if it was.
std::optional<InstallTree> own_install_tree() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return find_install_tree(self, install_root(g_get_home_dir()));
}

void post_to_main(std::function<void()> work) {
  g_main_context_invoke(
      nullptr,
      [](gpointer data) -> gboolean {
        std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(data));
        (*job)();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)));
}

}  // namespace

LinuxHostServices::LinuxHostServices(GDBusConnection* bus, GApplication* app, std::function<void()> on_restart,
                                     std::string icon_png)
    : bus_(bus),
      app_(app),
      on_restart_(std::move(on_restart)),
      icon_hint_(make_icon_hint(icon_png)),
      install_tree_(own_install_tree()),
      updater_(built_updater_config(), install_tree_, post_to_main) {
  if (bus_) {
    g_object_ref(bus_);
    // A server that starts (or starts again) later may say something else about markup.
    watch_id_ = g_bus_watch_name_on_connection(
        bus_, bus_name, G_BUS_NAME_WATCHER_FLAGS_NONE,
        [](GDBusConnection*, const gchar*, const gchar* owner, gpointer self) {
          static_cast<LinuxHostServices*>(self)->server_appeared(owner ? owner : "");
        },
        [](GDBusConnection*, const gchar*, gpointer self) { static_cast<LinuxHostServices*>(self)->server_vanished(); },
        this, nullptr);
    // A click on the break's notification brings the window back (it may be hidden in the tray).
    // Servers of version 1.2 send a token first (ActivationToken), with which the window may take
    // the focus; both signals carry the notification's id and a word.
    action_subscription_ = g_dbus_connection_signal_subscribe(
        bus_, bus_name, interface_name, nullptr, object_path, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* signal, GVariant* parameters,
           gpointer self) {
          auto* services = static_cast<LinuxHostServices*>(self);
          // Any program may send a signal naming the server's well-known name; only its owner speaks.
          if (!sender || services->server_owner_ != sender) return;
          if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) return;
          guint32 id = 0;
          const gchar* word = nullptr;
          g_variant_get(parameters, "(u&s)", &id, &word);
          if (id == 0 || id != services->shown_id_) return;
          if (std::strcmp(signal, "ActivationToken") == 0) {
            // A token is a short opaque word; anything longer is not one.
            if (std::strlen(word) <= 256) services->activation_token_ = word;
            return;
          }
          if (std::strcmp(signal, "ActionInvoked") != 0) return;
          const std::string token = std::exchange(services->activation_token_, {});
          const bool shows = std::strcmp(word, "default") == 0 || std::strcmp(word, show_action) == 0;
          if (shows && services->notification_clicked_) services->notification_clicked_(token);
        },
        this, nullptr);
  }
}

LinuxHostServices::~LinuxHostServices() {
  if (action_subscription_) g_dbus_connection_signal_unsubscribe(bus_, action_subscription_);
  if (watch_id_) g_bus_unwatch_name(watch_id_);
  if (icon_hint_) g_variant_unref(icon_hint_);
  if (bus_) g_object_unref(bus_);
}

void LinuxHostServices::server_appeared(std::string owner) {
  ++server_generation_;
  server_owner_ = std::move(owner);
  markup_ = Markup::unknown;
  shown_id_ = 0;  // ids belong to the server that gave them
  read_capabilities([](bool) {});
}

void LinuxHostServices::server_vanished() {
  ++server_generation_;
  server_owner_.clear();
  markup_ = Markup::unknown;
  raises_sender_ = false;
  shown_id_ = 0;
}

void LinuxHostServices::read_capabilities(std::function<void(bool ok)> then) {
  const std::uint64_t generation = server_generation_;
  call_server(bus_, "GetCapabilities", nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
              [this, generation, then = std::move(then)](GVariant* reply, const GError* error) {
                if (!reply) {
                  report_failure(error ? error->message : "no capabilities");
                  return then(false);
                }
                bool markup = false;
                GVariantIter* caps = nullptr;
                g_variant_get(reply, "(as)", &caps);
                const char* cap = nullptr;
                while (g_variant_iter_loop(caps, "&s", &cap)) markup = markup || std::strcmp(cap, "body-markup") == 0;
                g_variant_iter_free(caps);
                read_server_name(generation, markup, std::move(then));
              });
}

// Known together with the markup, so that no notification goes out before both are.
void LinuxHostServices::read_server_name(std::uint64_t generation, bool markup, std::function<void(bool ok)> then) {
  call_server(bus_, "GetServerInformation", nullptr, G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
              [this, generation, markup, then = std::move(then)](GVariant* reply, const GError*) {
                // A server that does not say its name is treated as any other.
                const gchar* name = "";
                if (reply) g_variant_get(reply, "(&s&s&s&s)", &name, nullptr, nullptr, nullptr);
                if (generation == server_generation_) {
                  markup_ = markup ? Markup::markup : Markup::plain;
                  raises_sender_ = std::strcmp(name, "gnome-shell") == 0;
                }
                then(true);
              });
}

void LinuxHostServices::enqueue(std::function<void(std::function<void()> finished)> step) {
  steps_.push_back(std::move(step));
  pump();
}

void LinuxHostServices::pump() {
  if (running_step_ || steps_.empty()) return;
  running_step_ = true;
  auto step = std::move(steps_.front());
  steps_.pop_front();
  step([this] {
    running_step_ = false;
    pump();
  });
}

void LinuxHostServices::show_notification(const NotificationRequest& request, std::function<void(bool)> done) {
  if (!bus_) {
    report_failure("no session bus");
    return done(false);
  }
  enqueue([this, request, done = std::move(done)](std::function<void()> finished) {
    auto notify = [this, request, done, finished] {
      // The summary is plain text for every server; the body is markup only where the server says so.
      const std::string shown_body = markup_ == Markup::markup ? escape_xml(request.body) : request.body;
      GVariantBuilder hints;
      g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
      g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(LIMBERLY_APP_ID));
      if (icon_hint_) g_variant_builder_add(&hints, "{sv}", "image-data", icon_hint_);
      // A call to a break is answered by the user, not by a timer: critical urgency and no expiry
      // keep it on screen until then, where the server would otherwise take it away.
      if (request.persistent) g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(2));
      const std::uint64_t generation = server_generation_;
      // The default action is what a click on the notification does; it carries no button, and
      // servers that run actions from buttons only (or on a middle click) get a labelled one.
      std::vector<const gchar*> actions{"default", ""};
      if (!request.action.empty()) actions.insert(actions.end(), {show_action, request.action.c_str()});
      // GNOME Shell raises and focuses the sender's window itself on a click on a notification
      // with no actions; with a default action it only passes the click on, without a token to
      // take the focus with (GNOME 43), and the user needs a second click.
      if (raises_sender_) actions.clear();
      actions.push_back(nullptr);
      call_server(bus_, "Notify",
                  g_variant_new("(susss^asa{sv}i)", "Limberly", shown_id_, "", request.title.c_str(),
                                shown_body.c_str(), actions.data(), &hints, request.persistent ? 0 : -1),
                  G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
                  [this, generation, done, finished](GVariant* reply, const GError* error) {
                    if (!reply) {
                      report_failure(error ? error->message : "no answer");
                      done(false);
                    } else {
                      std::uint32_t id = 0;
                      g_variant_get(reply, "(u)", &id);
                      if (generation == server_generation_) shown_id_ = id;
                      done(true);
                    }
                    finished();
                  });
    };
    if (markup_ != Markup::unknown) return notify();
    read_capabilities([done, finished, notify](bool ok) {
      if (ok) return notify();
      done(false);
      finished();
    });
  });
}

void LinuxHostServices::close_notification() {
  if (!bus_) return;
  enqueue([this](std::function<void()> finished) {
    const std::uint32_t id = std::exchange(shown_id_, 0);
    if (id == 0) return finished();
    call_server(bus_, "CloseNotification", g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                [finished](GVariant*, const GError*) { finished(); });
  });
}

std::string LinuxHostServices::notification_permission() {
  const std::optional<bool> enabled = gnome_notifications_enabled();
  return enabled == false ? "denied" : "granted";
}

void LinuxHostServices::show_fallback_notification(const std::string& title, const std::string& body) {
  if (!app_) return;
  GNotification* notification = g_notification_new(title.c_str());
  // GIO hands the body over as it is; a server that reads markup must get it escaped, one that
  // does not must get it untouched.
  if (!body.empty()) {
    g_notification_set_body(notification, (markup_ == Markup::markup ? escape_xml(body) : body).c_str());
  }
  g_application_send_notification(app_, "break", notification);
  g_object_unref(notification);
}

std::optional<std::string> LinuxHostServices::open_url(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
  std::string message = error ? error->message : "cannot open the address";
  if (error) g_error_free(error);
  return message;
}

std::string LinuxHostServices::restart_executable() const {
  return install_tree_ ? current_executable(install_tree_->root).string() : std::string();
}

void LinuxHostServices::attach_window(GtkWindow* window, bool automation) {
  save_dialog_.attach(window);
  if (const char* answer = std::getenv("LIMBERLY_TEST_SAVE_ANSWER"); automation && answer) {
    save_dialog_.answer_for_tests(answer);
  }
}

std::string LinuxHostServices::restart() {
  if (access("/proc/self/exe", X_OK) != 0) return std::string("cannot restart: ") + std::strerror(errno);
  if (restarting_) return {};
  restarting_ = true;
  // Not from inside the page's own call: the window that sent it is about to be destroyed.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer self) -> gboolean {
        static_cast<LinuxHostServices*>(self)->on_restart_();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
  return {};
}

void LinuxHostServices::run_blocking(std::function<std::string()> job,
                                     std::function<void(std::optional<std::string>)> done) {
  struct Work {
    std::function<void(std::optional<std::string>)> done;
    std::optional<std::string> result;
  };
  auto* work = new Work{std::move(done), std::nullopt};
  std::thread([job = std::move(job), work] {
    try {
      work->result = job();
    } catch (...) {
      work->result.reset();
    }
    // Back to the main thread, where the page's answer must be sent from.
    g_main_context_invoke(
        nullptr,
        [](gpointer data) -> gboolean {
          auto* finished = static_cast<Work*>(data);
          finished->done(std::move(finished->result));
          delete finished;
          return G_SOURCE_REMOVE;
        },
        work);
  }).detach();
}

}  // namespace limberly

namespace limberly {

void LinuxHostServices::check_update(Reply reply) { updater_.check(std::move(reply)); }

void LinuxHostServices::install_update(std::int64_t rid, Reply reply) {
  updater_.download_and_install(rid, std::move(reply));
}

}  // namespace limberly
