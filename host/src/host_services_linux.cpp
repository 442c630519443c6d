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

#include "paths.hpp"
#include "xml_escape.hpp"

namespace limberly {
namespace {

constexpr const char* bus_name = "org.freedesktop.Notifications";
constexpr const char* object_path = "/org/freedesktop/Notifications";
constexpr const char* interface_name = "org.freedesktop.Notifications";
// The bus default is 25 s; a missing or stuck server must not freeze the window that long.
constexpr int call_timeout_ms = 3000;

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

GDBusConnection* session_bus(GError** error) { return g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error); }

bool server_supports_markup(GDBusConnection* bus) {
  GVariant* reply = g_dbus_connection_call_sync(bus, bus_name, object_path, interface_name, "GetCapabilities", nullptr,
                                                G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                call_timeout_ms, nullptr, nullptr);
  if (!reply) return false;
  bool markup = false;
  GVariantIter* caps = nullptr;
  g_variant_get(reply, "(as)", &caps);
  const char* cap = nullptr;
  while (g_variant_iter_loop(caps, "&s", &cap)) markup = markup || std::strcmp(cap, "body-markup") == 0;
  g_variant_iter_free(caps);
  g_variant_unref(reply);
  return markup;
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

LinuxHostServices::LinuxHostServices(std::vector<std::string> argv, std::string icon_png)
    : argv_(std::move(argv)),
      icon_hint_(make_icon_hint(icon_png)),
      install_tree_(own_install_tree()),
      updater_(built_updater_config(), install_tree_, post_to_main) {
  // A second, independent way to the notification server for the page's fallback. Not unique:
  // Limberly takes no single-instance lock.
  fallback_app_ = g_application_new(LIMBERLY_APP_ID, G_APPLICATION_NON_UNIQUE);
  if (!g_application_register(fallback_app_, nullptr, nullptr)) {
    g_object_unref(fallback_app_);
    fallback_app_ = nullptr;
  }
}

LinuxHostServices::~LinuxHostServices() {
  if (icon_hint_) g_variant_unref(icon_hint_);
  if (fallback_app_) g_object_unref(fallback_app_);
}

bool LinuxHostServices::show_notification(const std::string& title, const std::string& body) {
  GError* error = nullptr;
  GDBusConnection* bus = session_bus(&error);
  if (!bus) {
    report_failure(error->message);
    g_error_free(error);
    return false;
  }
  // The summary is plain text for every server; the body is markup only where the server says so.
  const std::string shown_body = server_supports_markup(bus) ? escape_xml(body) : body;
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(LIMBERLY_APP_ID));
  if (icon_hint_) g_variant_builder_add(&hints, "{sv}", "image-data", icon_hint_);
  GVariant* reply = g_dbus_connection_call_sync(
      bus, bus_name, object_path, interface_name, "Notify",
      g_variant_new("(susssasa{sv}i)", "Limberly", shown_id_, "", title.c_str(), shown_body.c_str(), nullptr, &hints,
                    -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, call_timeout_ms, nullptr, &error);
  g_object_unref(bus);
  if (!reply) {
    report_failure(error->message);
    g_error_free(error);
    return false;
  }
  g_variant_get(reply, "(u)", &shown_id_);
  g_variant_unref(reply);
  return true;
}

void LinuxHostServices::close_notification() {
  if (shown_id_ == 0) return;
  const std::uint32_t id = std::exchange(shown_id_, 0);
  GDBusConnection* bus = session_bus(nullptr);
  if (!bus) return;
  GVariant* reply = g_dbus_connection_call_sync(bus, bus_name, object_path, interface_name, "CloseNotification",
                                                g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
                                                call_timeout_ms, nullptr, nullptr);
  if (reply) g_variant_unref(reply);
  g_object_unref(bus);
}

std::string LinuxHostServices::notification_permission() {
  const std::optional<bool> enabled = gnome_notifications_enabled();
  return enabled == false ? "denied" : "granted";
}

void LinuxHostServices::show_fallback_notification(const std::string& title, const std::string& body) {
  if (!fallback_app_) return;
  GNotification* notification = g_notification_new(title.c_str());
  if (!body.empty()) g_notification_set_body(notification, body.c_str());
  g_application_send_notification(fallback_app_, "break", notification);
  g_object_unref(notification);
}

std::optional<std::string> LinuxHostServices::open_url(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
  std::string message = error ? error->message : "cannot open the address";
  if (error) g_error_free(error);
  return message;
}

std::string LinuxHostServices::restart() {
  std::vector<char*> args;
  for (std::string& arg : argv_) args.push_back(arg.data());
  args.push_back(nullptr);
  // From a per-user install, a restart starts whatever `current` points at now: after an update,
  // the new version.
  if (install_tree_) {
    const std::string next = current_executable(install_tree_->root).string();
    execv(next.c_str(), args.data());
  }
  execv("/proc/self/exe", args.data());
  return std::string("cannot restart: ") + std::strerror(errno);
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
