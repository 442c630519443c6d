// A notification server for the desktop tests: owns org.freedesktop.Notifications on the
// session bus it is given and speaks the real interface, writing every call it receives to a
// log (one JSON object per line). With --hang it takes calls and never answers them, as a
// stuck server does; with --markup it declares body-markup; with --click the user clicks each
// notification as soon as it is shown (its default action). Its Inhibited property (Do Not
// Disturb) starts false, or true with --inhibited, and flips at each SIGUSR1, announced by
// PropertiesChanged as a real server does. Prints "ready" once it owns the name.
#include <gio/gio.h>
#include <glib-unix.h>
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fake_bus.hpp"

namespace {

using fake_bus::json_text;

constexpr const char* introspection = R"XML(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg direction="out" type="as"/></method>
    <method name="Notify">
      <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
      <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
      <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/><arg direction="out" type="u"/>
    </method>
    <method name="CloseNotification"><arg direction="in" type="u"/></method>
    <method name="GetServerInformation">
      <arg direction="out" type="s"/><arg direction="out" type="s"/><arg direction="out" type="s"/>
      <arg direction="out" type="s"/>
    </method>
    <property name="Inhibited" type="b" access="read"/>
  </interface>
</node>)XML";

bool hang = false;
bool markup = false;
bool inhibited = false;
bool click = false;
FILE* log_file = nullptr;
guint32 next_id = 1;
std::vector<GDBusMethodInvocation*> unanswered;

// Each line carries the wall-clock moment the server heard it ("at", ms since the epoch), so a
// test can tell how late a notification came.
void record(const std::string& line) {
  const std::string stamped = line.substr(0, line.size() - 1) + ",\"at\":" + std::to_string(g_get_real_time() / 1000) + "}";
  std::fprintf(log_file, "%s\n", stamped.c_str());
  std::fflush(log_file);
}

void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
             GDBusMethodInvocation* invocation, gpointer) {
  std::string line = std::string("{\"method\":") + json_text(method);
  if (std::strcmp(method, "Notify") == 0) {
    const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    guint32 replaces = 0;
    g_variant_get_child(parameters, 0, "&s", &app);
    g_variant_get_child(parameters, 1, "u", &replaces);
    g_variant_get_child(parameters, 3, "&s", &summary);
    g_variant_get_child(parameters, 4, "&s", &body);
    (void)icon;
    line += ",\"app\":" + json_text(app) + ",\"replaces\":" + std::to_string(replaces) +
            ",\"summary\":" + json_text(summary) + ",\"body\":" + json_text(body);
  } else if (std::strcmp(method, "CloseNotification") == 0) {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    line += ",\"id\":" + std::to_string(id);
  }
  record(line + "}");
  if (hang) {
    unanswered.push_back(invocation);  // kept, never answered
    return;
  }
  if (std::strcmp(method, "GetCapabilities") == 0) {
    const gchar* plain[] = {"body", "actions", nullptr};
    const gchar* rich[] = {"body", "body-markup", "actions", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", markup ? rich : plain));
  } else if (std::strcmp(method, "Notify") == 0) {
    guint32 replaces = 0;
    g_variant_get_child(parameters, 1, "u", &replaces);
    const guint32 id = replaces ? replaces : next_id++;
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    if (click) {
      g_dbus_connection_emit_signal(g_dbus_method_invocation_get_connection(invocation), nullptr,
                                    "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                    "ActionInvoked", g_variant_new("(us)", id, "default"), nullptr);
      record("{\"method\":\"ActionInvoked\",\"id\":" + std::to_string(id) + "}");
    }
  } else if (std::strcmp(method, "CloseNotification") == 0) {
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "fake", "limberly-tests", "1", "1.2"));
  }
}

GVariant* get_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name, GError**,
                       gpointer) {
  return std::strcmp(name, "Inhibited") == 0 ? g_variant_new_boolean(inhibited) : nullptr;
}

gboolean flip_inhibited(gpointer data) {
  inhibited = !inhibited;
  record(std::string("{\"method\":\"Inhibited\",\"value\":") + (inhibited ? "true" : "false") + "}");
  GVariantBuilder changed;
  g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&changed, "{sv}", "Inhibited", g_variant_new_boolean(inhibited));
  g_dbus_connection_emit_signal(static_cast<GDBusConnection*>(data), nullptr, "/org/freedesktop/Notifications",
                                "org.freedesktop.DBus.Properties", "PropertiesChanged",
                                g_variant_new("(sa{sv}as)", "org.freedesktop.Notifications", &changed, nullptr),
                                nullptr);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  const char* log_path = nullptr;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hang") == 0) hang = true;
    else if (std::strcmp(argv[i], "--markup") == 0) markup = true;
    else if (std::strcmp(argv[i], "--inhibited") == 0) inhibited = true;
    else if (std::strcmp(argv[i], "--click") == 0) click = true;
    else if (std::strncmp(argv[i], "--log=", 6) == 0) log_path = argv[i] + 6;
  }
  log_file = log_path ? std::fopen(log_path, "a") : stdout;
  if (!log_file) return 2;
  GDBusConnection* bus = fake_bus::connect(G_BUS_TYPE_SESSION, "fake-notification-server");
  if (!bus) return 1;
  static const GDBusInterfaceVTable vtable = {on_call, get_property, nullptr, {}};
  fake_bus::serve(bus, "/org/freedesktop/Notifications", introspection, vtable);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  g_unix_signal_add(SIGUSR1, flip_inhibited, bus);
  fake_bus::own(bus, "org.freedesktop.Notifications", loop, "fake-notification-server");
  g_main_loop_run(loop);
  return 1;
}
