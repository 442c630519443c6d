/*
 * Wraps the GDBus setup calls and builds JSON strings for the fake services. A program connects,
 * serves its objects, then asks for its names and runs its main loop. The name callbacks run from
 * that loop, sharing two process-wide counters to decide when to report readiness.
 */
#include "fake_bus.hpp"

#include <cstdio>

namespace fake_bus {
namespace {

int names_wanted = 0;
int names_owned = 0;

struct Asked {
  const char* program;
  GMainLoop* loop;
};

}  // namespace

std::string json_text(const char* text) {
  std::string out = "\"";
  // Unsigned bytes matter here: as signed char, UTF-8 bytes above 0x7f would be negative and pass
  // the test for control characters.
  for (const unsigned char c : std::string(text ? text : "")) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

GDBusConnection* connect(GBusType type, const char* program) {
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(type, nullptr, &error);
  if (!bus) {
    std::fprintf(stderr, "%s: %s\n", program, error->message);
    g_error_free(error);
  }
  return bus;
}

void serve(GDBusConnection* bus, const char* path, const char* xml, const GDBusInterfaceVTable& vtable) {
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(xml, nullptr);
  for (GDBusInterfaceInfo** interface = node->interfaces; *interface; ++interface) {
    g_dbus_connection_register_object(bus, path, *interface, &vtable, nullptr, nullptr, nullptr);
  }
}

void own(GDBusConnection* bus, const char* name, GMainLoop* loop, const char* program) {
  // Counted at the request, not in the callback, so with two names asked for before the loop runs,
  // the first acquisition gives 1 of 2 and prints nothing.
  ++names_wanted;
  g_bus_own_name_on_connection(
      bus, name, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
      [](GDBusConnection*, const gchar*, gpointer) {
        if (++names_owned == names_wanted) {
          std::printf("ready\n");
          std::fflush(stdout);
        }
      },
      [](GDBusConnection*, const gchar* taken, gpointer data) {
        const auto* asked = static_cast<const Asked*>(data);
        std::fprintf(stderr, "%s: %s is taken\n", asked->program, taken);
        g_main_loop_quit(asked->loop);
      },
      new Asked{program, loop}, [](gpointer data) { delete static_cast<Asked*>(data); });
}

}  // namespace fake_bus
