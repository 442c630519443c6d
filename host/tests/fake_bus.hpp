#pragma once
// What the fake desktop services of the desktop tests share: their buses, the objects they serve
// from an interface description, the names they own (saying "ready" once they own them all), and
// the JSON text of the lines they write.
#include <gio/gio.h>

#include <string>

namespace fake_bus {

// `text` as a JSON string, quotes included; null is the empty text.
std::string json_text(const char* text);

// The bus of `type`; nothing once `program` has said why on standard error.
GDBusConnection* connect(GBusType type, const char* program);

// Serves each interface described in `xml` at `path`, through `vtable`.
void serve(GDBusConnection* bus, const char* path, const char* xml, const GDBusInterfaceVTable& vtable);

// Asks for `name` on `bus`, without queueing. Once every name asked for is owned, prints "ready"
// on standard output; a name someone else holds is reported on standard error and quits `loop`.
void own(GDBusConnection* bus, const char* name, GMainLoop* loop, const char* program);

}  // namespace fake_bus
