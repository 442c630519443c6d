// A tray for the desktop tests: owns org.kde.StatusNotifierWatcher on the session bus it is
// given and speaks the real interface, as a panel's watcher does. Every item that registers is
// written to standard output as one JSON line ({"event":"registered",...}). Commands on
// standard input, one a line, talk to the last item that registered and answer with one JSON
// line each ({"reply":"<command>",...} or {"reply":"<command>","error":"..."}):
//   props            the item's properties (title, tooltip, label, status, icon sizes)
//   menu             its menu, from com.canonical.dbusmenu GetLayout
//   click LABEL      sends "clicked" to the menu item with that label
//   activate         calls the item's Activate, as a click on the icon does
//   group-properties IDS   GetGroupProperties for IDS; answers how many entries came back
//   event-group IDS        one EventGroup call clicking IDS; answers the ids reported as errors
// IDS is a comma-separated list of `ID`, `IDxCOUNT` (repeated) and `FIRST..LAST` (a range), so
// a test can send the long, repetitive requests any program on the bus may send.
// Prints "ready" once it owns the name.
#include <gio/gio.h>
#include <gio/gunixinputstream.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fake_bus.hpp"

namespace {

using fake_bus::json_text;

// GDBus checks incoming calls against this description before on_call runs, so the handler can
// unpack its arguments without testing their types.
constexpr const char* introspection = R"XML(
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
    <signal name="StatusNotifierHostUnregistered"/>
  </interface>
</node>)XML";

GDBusConnection* bus = nullptr;
// Stays empty until the first registration, which on_property and run_command both take to mean
// that there is no item yet.
std::string item_service;  // bus name of the last item that registered
std::string item_path = "/StatusNotifierItem";

// Standard output into a pipe is block-buffered, so without the flush a test waiting for the line
// would wait on.
void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Both texts go through json_text, so a quote in a command or in a D-Bus error message still
// leaves one valid JSON line.
void fail(const std::string& command, const char* message) {
  say("{\"reply\":" + json_text(command.c_str()) + ",\"error\":" + json_text(message) + "}");
}

// Handles both declared methods. Registering a host changes nothing and goes straight to the empty
// reply; registering an item replaces whichever item was remembered before.
void on_call(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  if (std::strcmp(method, "RegisterStatusNotifierItem") == 0) {
    const gchar* service = nullptr;
    // The & makes service point into parameters instead of being a copy, so the globals below take
    // their own copies for use after this call.
    g_variant_get(parameters, "(&s)", &service);
    // The protocol allows a bus name (the item at its fixed path) or a path on the sender.
    if (service[0] == '/') {
      // For example, "/org/example/Item" sent by ":1.42" is stored as service ":1.42" with that
      // path, while "org.example.Item" is stored as the service with the fixed path. Both globals
      // are set in either branch, so no path is left over from an earlier item.
      item_service = sender;
      item_path = service;
    } else {
      item_service = service;
      item_path = "/StatusNotifierItem";
    }
    say("{\"event\":\"registered\",\"service\":" + json_text(service) + ",\"sender\":" + json_text(sender) + "}");
    g_dbus_connection_emit_signal(bus, nullptr, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                  "StatusNotifierItemRegistered", g_variant_new("(s)", service), nullptr);
  }
  // Neither method has an out argument, and a null value stands for the empty tuple. Every call
  // has to be answered here, or its caller would wait until its own timeout.
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

GVariant* on_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name, GError**,
                      gpointer) {
  if (std::strcmp(name, "RegisteredStatusNotifierItems") == 0) {
    // At most one item is listed, by bus name without its path. Before any registration the length
    // 0 makes the array empty, so the empty name isn't published as an item.
    const gchar* items[] = {item_service.c_str(), nullptr};
    return g_variant_new_strv(items, item_service.empty() ? 0 : 1);
  }
  if (std::strcmp(name, "IsStatusNotifierHostRegistered") == 0) return g_variant_new_boolean(TRUE);
  return g_variant_new_int32(0);
}

// Blocks the main loop until the item answers or 5000 ms pass, so a registration arriving
// meanwhile is handled only afterwards. On failure it returns null and sets error; otherwise the
// caller must unref the reply. The path is a parameter because the item and its menu are different
// objects.
GVariant* call_item(const char* interface_name, const char* method, GVariant* parameters, const char* path,
                    GError** error) {
  return g_dbus_connection_call_sync(bus, item_service.c_str(), path, interface_name, method, parameters, nullptr,
                                     G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, error);
}

// The menu's items, each as {"id","label","type"}; the id of the one labelled `wanted` too.
std::string menu_items(GVariant* layout, const char* wanted, gint32* found) {
  // A layout node is (id, properties, children), so index 2 holds the children, each boxed in a
  // variant. Only this first level is listed; entries of submenus are not.
  GVariant* children = g_variant_get_child_value(layout, 2);
  std::string out = "[";
  for (gsize i = 0; i < g_variant_n_children(children); ++i) {
    GVariant* boxed = g_variant_get_child_value(children, i);
    GVariant* child = g_variant_get_variant(boxed);
    gint32 id = 0;
    g_variant_get_child(child, 0, "i", &id);
    GVariant* props = g_variant_get_child_value(child, 1);
    // g_variant_lookup leaves its target alone when the key is missing or has another type, so
    // these defaults show up in the answer. Labels that are found point into props, which is why
    // props is released only after the text has been built.
    const gchar* label = "";
    const gchar* type = "standard";
    g_variant_lookup(props, "label", "&s", &label);
    g_variant_lookup(props, "type", "&s", &type);
    // If several items carry the same label, the last one wins. Without a match found keeps the
    // caller's value.
    if (wanted && std::strcmp(label, wanted) == 0) *found = id;
    if (i) out += ",";
    out += "{\"id\":" + std::to_string(id) + ",\"label\":" + json_text(label) + ",\"type\":" + json_text(type) + "}";
    g_variant_unref(props);
    g_variant_unref(child);
    g_variant_unref(boxed);
  }
  g_variant_unref(children);
  return out + "]";
}

// Expands the list in the order written and keeps duplicates: "1,5x3,7..9" gives 1, 5, 5, 5, 7, 8,
// 9. Empty text gives no ids.
std::vector<gint32> parse_ids(const std::string& spec) {
  std::vector<gint32> ids;
  std::size_t start = 0;
  while (start < spec.size()) {
    std::size_t end = spec.find(',', start);
    if (end == std::string::npos) end = spec.size();
    const std::string token = spec.substr(start, end - start);
    // Steps over the comma; for the last token it lands past the end of the text, which ends the
    // loop.
    start = end + 1;
    if (const auto dots = token.find(".."); dots != std::string::npos) {
      const long first = std::stol(token.substr(0, dots));
      const long last = std::stol(token.substr(dots + 2));
      // Both ends are included, and a range whose first id is above its last adds nothing.
      // Counting in long lets the loop end even when last is the largest gint32.
      for (long id = first; id <= last; ++id) ids.push_back(static_cast<gint32>(id));
    } else if (const auto times = token.find('x'); times != std::string::npos) {
      ids.insert(ids.end(), std::stoul(token.substr(times + 1)), static_cast<gint32>(std::stol(token.substr(0, times))));
    } else {
      ids.push_back(static_cast<gint32>(std::stol(token)));
    }
  }
  return ids;
}

// Every path through here writes one line, through say or fail, so a test can pair each command
// with its answer. The check for a registered item comes first, so before any registration even an
// unknown command gets that error.
void run_command(const std::string& line) {
  const std::string command = line.substr(0, line.find(' '));
  // Only the first space separates, so a label may contain spaces: "click Start work" becomes
  // command "click" and argument "Start work".
  const std::string argument = line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
  if (item_service.empty()) return fail(command, "no item has registered");
  GError* error = nullptr;
  if (command == "props") {
    GVariant* all = call_item("org.freedesktop.DBus.Properties", "GetAll", g_variant_new("(s)", "org.kde.StatusNotifierItem"),
                              item_path.c_str(), &error);
    if (!all) return fail(command, error->message);
    // The reply is a tuple around the property dictionary. The strings looked up below point into
    // props, so it has to outlive the say call that prints them.
    GVariant* props = g_variant_get_child_value(all, 0);
    const gchar *title = "", *status = "", *label = "", *menu = "";
    g_variant_lookup(props, "Title", "&s", &title);
    g_variant_lookup(props, "Status", "&s", &status);
    g_variant_lookup(props, "XAyatanaLabel", "&s", &label);
    g_variant_lookup(props, "Menu", "&o", &menu);
    std::string tip_title, tip_text;
    // The lookup gives null when the property is missing or its type differs, which leaves both
    // tooltip texts empty instead of failing the command.
    if (GVariant* tooltip = g_variant_lookup_value(props, "ToolTip", G_VARIANT_TYPE("(sa(iiay)ss)"))) {
      const gchar *a = nullptr, *b = nullptr;
      // The two nulls skip the icon name and the icon pixmaps. The texts left over point into
      // tooltip and are copied into strings before it is released.
      g_variant_get(tooltip, "(&s@a(iiay)&s&s)", nullptr, nullptr, &a, &b);
      tip_title = a;
      tip_text = b;
      g_variant_unref(tooltip);
    }
    std::string sizes = "[";
    if (GVariant* pixmaps = g_variant_lookup_value(props, "IconPixmap", G_VARIANT_TYPE("a(iiay)"))) {
      for (gsize i = 0; i < g_variant_n_children(pixmaps); ++i) {
        gint32 w = 0, h = 0;
        GVariant* bytes = nullptr;
        g_variant_get_child(pixmaps, i, "(ii@ay)", &w, &h, &bytes);
        // Only a size whose pixels are all there counts.
        if (g_variant_n_children(bytes) == static_cast<gsize>(w) * static_cast<gsize>(h) * 4) {
          // At four bytes a pixel, a 22 by 22 icon needs 1936 bytes to be listed, and it is listed
          // by its width alone. The text starts as "[", so a length above 1 means that a size is
          // already there and a comma is due.
          sizes += (sizes.size() > 1 ? "," : "") + std::to_string(w);
        }
        g_variant_unref(bytes);
      }
      g_variant_unref(pixmaps);
    }
    sizes += "]";
    say("{\"reply\":\"props\",\"title\":" + json_text(title) + ",\"status\":" + json_text(status) +
        ",\"label\":" + json_text(label) + ",\"menu\":" + json_text(menu) + ",\"tooltipTitle\":" +
        json_text(tip_title.c_str()) + ",\"tooltip\":" + json_text(tip_text.c_str()) + ",\"iconSizes\":" + sizes + "}");
    g_variant_unref(props);
    g_variant_unref(all);
    return;
  }
  if (command == "menu" || command == "click") {
    // Parent 0 is the menu's root, depth -1 asks for all levels, and an empty list of names asks
    // for every property. A click fetches the layout afresh too, so the id it uses comes from the
    // menu as it is now.
    GVariant* reply = call_item("com.canonical.dbusmenu", "GetLayout", g_variant_new("(ii@as)", 0, -1, g_variant_new_strv(nullptr, 0)),
                                "/MenuBar", &error);
    if (!reply) return fail(command, error->message);
    // Index 0 of the reply is the layout's revision number; the root node comes second.
    GVariant* layout = g_variant_get_child_value(reply, 1);
    gint32 found = -1;
    // The result is a separate string and found a plain number, so layout and reply can be
    // released before either is used.
    const std::string items = menu_items(layout, command == "click" ? argument.c_str() : nullptr, &found);
    g_variant_unref(layout);
    g_variant_unref(reply);
    if (command == "menu") return say("{\"reply\":\"menu\",\"items\":" + items + "}");
    // found still holds -1 when no label matched, and the command ends here without sending the
    // item any event.
    if (found < 0) return fail(command, ("no item labelled " + argument).c_str());
    GVariant* done = call_item("com.canonical.dbusmenu", "Event",
                               g_variant_new("(isvu)", found, "clicked", g_variant_new_int32(0), 0u), "/MenuBar", &error);
    if (!done) return fail(command, error->message);
    g_variant_unref(done);
    return say("{\"reply\":\"click\",\"id\":" + std::to_string(found) + "}");
  }
  if (command == "group-properties" || command == "event-group") {
    const std::vector<gint32> ids = parse_ids(argument);
    GVariant* done = nullptr;
    if (command == "group-properties") {
      // The array is copied from the vector. The new variant is floating, and the enclosing tuple
      // takes it over, so it needs no unref here.
      GVariant* list = g_variant_new_fixed_array(G_VARIANT_TYPE_INT32, ids.data(), ids.size(), sizeof(gint32));
      done = call_item("com.canonical.dbusmenu", "GetGroupProperties",
                       g_variant_new("(@ai@as)", list, g_variant_new_strv(nullptr, 0)), "/MenuBar", &error);
    } else {
      GVariantBuilder events;
      g_variant_builder_init(&events, G_VARIANT_TYPE("a(isvu)"));
      for (const gint32 id : ids) g_variant_builder_add(&events, "(isvu)", id, "clicked", g_variant_new_int32(0), 0u);
      // Passing the builder's address for the array ends the builder and hands over its contents.
      // All the clicks travel in this single call, repeats included.
      done = call_item("com.canonical.dbusmenu", "EventGroup", g_variant_new("(a(isvu))", &events), "/MenuBar", &error);
    }
    if (!done) return fail(command, error->message);
    // Both methods answer with an array first: property entries for one, the ids that failed for
    // the other. That lets the two commands share the code around the branch below.
    GVariant* out = g_variant_get_child_value(done, 0);
    std::string reply = "{\"reply\":" + json_text(command.c_str());
    if (command == "group-properties") {
      reply += ",\"entries\":" + std::to_string(g_variant_n_children(out)) + "}";
    } else {
      gsize count = 0;
      // errors points into out, so out must live until the loop has copied the numbers into the
      // reply. With no errors the count is 0 and the answer holds an empty list.
      const gint32* errors = static_cast<const gint32*>(g_variant_get_fixed_array(out, &count, sizeof(gint32)));
      reply += ",\"errors\":[";
      for (gsize i = 0; i < count; ++i) reply += (i ? "," : "") + std::to_string(errors[i]);
      reply += "]}";
    }
    g_variant_unref(out);
    g_variant_unref(done);
    return say(reply);
  }
  if (command == "activate") {
    GVariant* done = call_item("org.kde.StatusNotifierItem", "Activate", g_variant_new("(ii)", 0, 0), item_path.c_str(), &error);
    if (!done) return fail(command, error->message);
    g_variant_unref(done);
    return say("{\"reply\":\"activate\"}");
  }
  // Reached only by a command that none of the branches above has answered.
  fail(command, "unknown command");
}

// Handles one line, then asks for the next, so just one read is pending at a time and commands are
// answered in the order they came.
void on_line(GObject* source, GAsyncResult* result, gpointer main_loop) {
  auto* input = G_DATA_INPUT_STREAM(source);
  gsize length = 0;
  // Null means the end of input, but also a failed read or text that isn't UTF-8, since the error
  // is not asked for; each of them ends the program. A line that was read belongs to this function
  // and is freed below.
  gchar* line = g_data_input_stream_read_line_finish_utf8(input, result, &length, nullptr);
  if (!line) {
    g_main_loop_quit(static_cast<GMainLoop*>(main_loop));  // the test closed our input
    return;
  }
  // An empty line is skipped and gets no answer at all.
  if (length) run_command(line);
  g_free(line);
  g_data_input_stream_read_line_async(input, G_PRIORITY_DEFAULT, nullptr, on_line, main_loop);
}

}  // namespace

int main() {
  // Set before anything is served, because on_call and call_item use this global connection.
  bus = fake_bus::connect(G_BUS_TYPE_SESSION, "fake-status-notifier-watcher");
  if (!bus) return 1;
  // The empty third entry is the property setter, which isn't needed because the description
  // declares its properties read-only.
  static const GDBusInterfaceVTable vtable = {on_call, on_property, nullptr, {}};
  // The object is in place before the name is requested, so a program that sees the name appear
  // can call it at once.
  fake_bus::serve(bus, "/StatusNotifierWatcher", introspection, vtable);
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  GInputStream* stdin_stream = g_unix_input_stream_new(0, FALSE);
  GDataInputStream* input = g_data_input_stream_new(stdin_stream);
  fake_bus::own(bus, "org.kde.StatusNotifierWatcher", loop, "fake-status-notifier-watcher");
  // This only starts the read; on_line runs once the main loop does.
  g_data_input_stream_read_line_async(input, G_PRIORITY_DEFAULT, nullptr, on_line, loop);
  g_main_loop_run(loop);
  return 0;
}
