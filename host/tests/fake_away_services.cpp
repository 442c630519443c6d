// The desktop services that tell the host the user is away, for the desktop tests: login1 on the
// system bus it is given (DBUS_SYSTEM_BUS_ADDRESS: the Manager's PrepareForSleep, a session with
// LockedHint, Lock and Unlock), and on the session bus org.gnome.ScreenSaver,
// org.freedesktop.ScreenSaver and GNOME's org.gnome.Mutter.IdleMonitor, each speaking the real
// interface. The test drives it by lines on standard input:
//   sleep | wake            PrepareForSleep(true | false); as logind does, sleep waits (up to five
//                           seconds) for every delay lock to be released, and answers
//                           "ok sleep (delay lock held)" if one was not
//   inhibitors              answers "ok inhibitors N": the delay locks held now
//   lock | unlock           the session's Lock or Unlock signal
//   hint 1 | hint 0         the session's LockedHint, with PropertiesChanged
//   saver 1 | saver 0       org.gnome.ScreenSaver ActiveChanged
//   fdsaver 1 | fdsaver 0   org.freedesktop.ScreenSaver ActiveChanged
//   idle MS                 the idle time is MS: idle watches of MS or less fire
//   active                  input: user-active watches fire, the idle time is 0
// and answers each with "ok LINE" once its signals are sent. With --no-mutter there is no idle
// monitor. Prints "ready" once it owns every name.
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fake_bus.hpp"

namespace {

constexpr const char* session_path = "/org/freedesktop/login1/session/_31";

constexpr const char* login1_xml = R"XML(
<node>
  <interface name="org.freedesktop.login1.Manager">
    <method name="GetSession"><arg direction="in" type="s"/><arg direction="out" type="o"/></method>
    <method name="GetSessionByPID"><arg direction="in" type="u"/><arg direction="out" type="o"/></method>
    <method name="Inhibit">
      <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="s"/>
      <arg direction="in" type="s"/><arg direction="out" type="h"/>
    </method>
    <signal name="PrepareForSleep"><arg type="b"/></signal>
  </interface>
  <interface name="org.freedesktop.login1.Session">
    <property name="LockedHint" type="b" access="read"/>
    <signal name="Lock"/>
    <signal name="Unlock"/>
  </interface>
</node>)XML";

constexpr const char* saver_xml = R"XML(
<node>
  <interface name="org.gnome.ScreenSaver">
    <method name="GetActive"><arg direction="out" type="b"/></method>
    <signal name="ActiveChanged"><arg type="b"/></signal>
  </interface>
  <interface name="org.freedesktop.ScreenSaver">
    <method name="GetActive"><arg direction="out" type="b"/></method>
    <signal name="ActiveChanged"><arg type="b"/></signal>
  </interface>
</node>)XML";

constexpr const char* mutter_xml = R"XML(
<node>
  <interface name="org.gnome.Mutter.IdleMonitor">
    <method name="GetIdletime"><arg direction="out" type="t"/></method>
    <method name="AddIdleWatch"><arg direction="in" type="t"/><arg direction="out" type="u"/></method>
    <method name="AddUserActiveWatch"><arg direction="out" type="u"/></method>
    <method name="RemoveWatch"><arg direction="in" type="u"/></method>
    <signal name="WatchFired"><arg type="u"/></signal>
  </interface>
</node>)XML";

struct Watch {
  guint32 id;
  std::string owner;
  guint64 interval;  // 0: a user-active watch
  bool fired;
};

GDBusConnection* system_bus = nullptr;
GDBusConnection* session_bus = nullptr;
bool locked_hint = false;
bool gnome_active = false;
bool freedesktop_active = false;
guint64 idle_ms = 0;
guint32 next_watch = 1;
std::vector<Watch> watches;

void emit(GDBusConnection* bus, const char* destination, const char* path, const char* interface, const char* name,
          GVariant* parameters) {
  g_dbus_connection_emit_signal(bus, destination, path, interface, name, parameters, nullptr);
}

// The write ends of the delay locks handed out; a lock is released when its holder closes the read end.
std::vector<int> delay_locks;

bool released(int fd) {
  pollfd p{fd, 0, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
}

int held_delay_locks() {
  std::erase_if(delay_locks, [](int fd) {
    if (!released(fd)) return false;
    close(fd);
    return true;
  });
  return static_cast<int>(delay_locks.size());
}

void login1_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
                 GDBusMethodInvocation* invocation, gpointer) {
  if (std::strcmp(method, "Inhibit") == 0) {
    const gchar* mode = nullptr;
    g_variant_get_child(parameters, 3, "&s", &mode);
    int ends[2];
    if (pipe(ends) != 0) {
      g_dbus_method_invocation_return_error_literal(invocation, G_IO_ERROR, G_IO_ERROR_FAILED, "no pipe");
      return;
    }
    GUnixFDList* fds = g_unix_fd_list_new_from_array(&ends[0], 1);  // takes the read end
    if (std::strcmp(mode, "delay") == 0) delay_locks.push_back(ends[1]);
    else close(ends[1]);
    g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", 0), fds);
    g_object_unref(fds);
    return;
  }
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", session_path));
}

GVariant* login1_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**, gpointer) {
  return g_variant_new_boolean(locked_hint);
}

void saver_call(GDBusConnection*, const gchar*, const gchar*, const gchar* interface, const gchar*, GVariant*,
                GDBusMethodInvocation* invocation, gpointer) {
  const bool active = std::strcmp(interface, "org.gnome.ScreenSaver") == 0 ? gnome_active : freedesktop_active;
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", active));
}

void mutter_call(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
                 GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  if (std::strcmp(method, "GetIdletime") == 0) {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(t)", idle_ms));
  } else if (std::strcmp(method, "AddIdleWatch") == 0) {
    guint64 interval = 0;
    g_variant_get(parameters, "(t)", &interval);
    watches.push_back({next_watch, sender, interval, false});
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", next_watch++));
  } else if (std::strcmp(method, "AddUserActiveWatch") == 0) {
    watches.push_back({next_watch, sender, 0, false});
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", next_watch++));
  } else {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    std::erase_if(watches, [id](const Watch& w) { return w.id == id; });
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }
}

// Like the real idle monitor, a watch fires only to the client that added it.
void fire(const Watch& watch) {
  emit(session_bus, watch.owner.c_str(), "/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
       "WatchFired", g_variant_new("(u)", watch.id));
}

void run(const std::string& line) {
  const std::string word = line.substr(0, line.find(' '));
  const std::string arg = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
  const char* manager = "org.freedesktop.login1.Manager";
  const char* session = "org.freedesktop.login1.Session";
  std::string answer = "ok " + line;
  if (word == "sleep" || word == "wake") {
    emit(system_bus, nullptr, "/org/freedesktop/login1", manager, "PrepareForSleep", g_variant_new("(b)", word == "sleep"));
    if (word == "sleep") {
      g_dbus_connection_flush_sync(system_bus, nullptr, nullptr);
      const gint64 deadline = g_get_monotonic_time() + 5 * G_TIME_SPAN_SECOND;
      while (held_delay_locks() > 0 && g_get_monotonic_time() < deadline) {
        g_main_context_iteration(nullptr, FALSE);
        g_usleep(10000);
      }
      if (held_delay_locks() > 0) answer += " (delay lock held)";
    }
  } else if (word == "inhibitors") {
    answer += " " + std::to_string(held_delay_locks());
  } else if (word == "lock" || word == "unlock") {
    emit(system_bus, nullptr, session_path, session, word == "lock" ? "Lock" : "Unlock", nullptr);
  } else if (word == "hint") {
    locked_hint = arg == "1";
    GVariantBuilder changed;
    g_variant_builder_init(&changed, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&changed, "{sv}", "LockedHint", g_variant_new_boolean(locked_hint));
    emit(system_bus, nullptr, session_path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
         g_variant_new("(sa{sv}as)", session, &changed, nullptr));
  } else if (word == "saver" || word == "fdsaver") {
    const bool gnome = word == "saver";
    (gnome ? gnome_active : freedesktop_active) = arg == "1";
    emit(session_bus, nullptr, gnome ? "/org/gnome/ScreenSaver" : "/org/freedesktop/ScreenSaver",
         gnome ? "org.gnome.ScreenSaver" : "org.freedesktop.ScreenSaver", "ActiveChanged",
         g_variant_new("(b)", arg == "1"));
  } else if (word == "idle") {
    idle_ms = g_ascii_strtoull(arg.c_str(), nullptr, 10);
    for (Watch& watch : watches) {
      if (watch.interval > 0 && !watch.fired && watch.interval <= idle_ms) {
        watch.fired = true;
        fire(watch);
      }
    }
  } else if (word == "active") {
    idle_ms = 0;
    for (Watch& watch : watches) {
      watch.fired = false;
      if (watch.interval == 0) fire(watch);
    }
    std::erase_if(watches, [](const Watch& w) { return w.interval == 0; });
  } else {
    std::printf("unknown %s\n", line.c_str());
    std::fflush(stdout);
    return;
  }
  g_dbus_connection_flush_sync(system_bus, nullptr, nullptr);
  g_dbus_connection_flush_sync(session_bus, nullptr, nullptr);
  std::printf("%s\n", answer.c_str());
  std::fflush(stdout);
}

gboolean on_input(GIOChannel* channel, GIOCondition, gpointer loop) {
  gchar* text = nullptr;
  gsize length = 0;
  if (g_io_channel_read_line(channel, &text, &length, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));  // the test ended
    return G_SOURCE_REMOVE;
  }
  std::string line(text, length);
  g_free(text);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (!line.empty()) run(line);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  bool mutter = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-mutter") == 0) mutter = false;
  }
  constexpr const char* program = "fake-away-services";
  system_bus = fake_bus::connect(G_BUS_TYPE_SYSTEM, program);
  if (system_bus) session_bus = fake_bus::connect(G_BUS_TYPE_SESSION, program);
  if (!system_bus || !session_bus) return 1;
  static const GDBusInterfaceVTable login1 = {login1_call, login1_property, nullptr, {}};
  static const GDBusInterfaceVTable saver = {saver_call, nullptr, nullptr, {}};
  static const GDBusInterfaceVTable idle = {mutter_call, nullptr, nullptr, {}};
  // The Manager's methods and the session's property are served on their own paths.
  fake_bus::serve(system_bus, "/org/freedesktop/login1", login1_xml, login1);
  fake_bus::serve(system_bus, session_path, login1_xml, login1);
  fake_bus::serve(session_bus, "/org/gnome/ScreenSaver", saver_xml, saver);
  fake_bus::serve(session_bus, "/org/freedesktop/ScreenSaver", saver_xml, saver);
  if (mutter) fake_bus::serve(session_bus, "/org/gnome/Mutter/IdleMonitor/Core", mutter_xml, idle);

  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  fake_bus::own(system_bus, "org.freedesktop.login1", loop, program);
  fake_bus::own(session_bus, "org.gnome.ScreenSaver", loop, program);
  fake_bus::own(session_bus, "org.freedesktop.ScreenSaver", loop, program);
  if (mutter) fake_bus::own(session_bus, "org.gnome.Mutter.IdleMonitor", loop, program);
  GIOChannel* input = g_io_channel_unix_new(STDIN_FILENO);
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_input, loop);
  g_main_loop_run(loop);
  return 0;
}
