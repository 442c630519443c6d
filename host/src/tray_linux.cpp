/*
 * Puts an icon with a menu into the desktop's panel over D-Bus, as a status notifier item. The
 * constructor exports the item and the menu, then watches for the panel's watcher; each time one
 * appears the item is registered with it, and the answer goes to the availability hook. Changes of
 * state, note or window visibility pass through refresh, which rebuilds the cached texts and menu
 * and signals what differs, and the D-Bus handlers answer from those members. Menu clicks travel
 * the other way, through clicked to the hooks. Once quitting_ is set, refreshes and clicks do
 * nothing.
 */
#include "tray_linux.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace limberly {
namespace {

constexpr const char* item_path = "/StatusNotifierItem";
constexpr const char* item_interface = "org.kde.StatusNotifierItem";
// The item's Menu property hands this path to the panel, so the menu object has to be exported at
// the same one.
constexpr const char* menu_path = "/MenuBar";
constexpr const char* menu_interface = "com.canonical.dbusmenu";
constexpr const char* watcher_name = "org.kde.StatusNotifierWatcher";
constexpr const char* watcher_path = "/StatusNotifierWatcher";
// A stuck watcher costs this long; the bus default (25 s) would hold nothing up either, but the
// answer decides whether closing hides the window, and a late one helps nobody.
constexpr int call_timeout_ms = 2000;

// GDBus checks incoming calls against this description before a handler runs, so the handlers need
// not check argument types themselves. A property added here also needs a branch in
// on_item_property that returns exactly the declared type.
constexpr const char* item_xml = R"XML(
<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <property name="XAyatanaLabel" type="s" access="read"/>
    <property name="XAyatanaLabelGuide" type="s" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
    <signal name="XAyatanaNewLabel"><arg name="label" type="s"/><arg name="guide" type="s"/></signal>
  </interface>
</node>)XML";

// The tuples built in on_menu_call must match the "out" arguments here: GetLayout, for one,
// answers with "(u(ia{sv}av))", a revision followed by one node with its properties and children.
constexpr const char* menu_xml = R"XML(
<node>
  <interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout">
      <arg name="parentId" type="i" direction="in"/><arg name="recursionDepth" type="i" direction="in"/>
      <arg name="propertyNames" type="as" direction="in"/>
      <arg name="revision" type="u" direction="out"/><arg name="layout" type="(ia{sv}av)" direction="out"/>
    </method>
    <method name="GetGroupProperties">
      <arg name="ids" type="ai" direction="in"/><arg name="propertyNames" type="as" direction="in"/>
      <arg name="properties" type="a(ia{sv})" direction="out"/>
    </method>
    <method name="GetProperty">
      <arg name="id" type="i" direction="in"/><arg name="name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="Event">
      <arg name="id" type="i" direction="in"/><arg name="eventId" type="s" direction="in"/>
      <arg name="data" type="v" direction="in"/><arg name="timestamp" type="u" direction="in"/>
    </method>
    <method name="EventGroup">
      <arg name="events" type="a(isvu)" direction="in"/><arg name="idErrors" type="ai" direction="out"/>
    </method>
    <method name="AboutToShow">
      <arg name="id" type="i" direction="in"/><arg name="needUpdate" type="b" direction="out"/>
    </method>
    <method name="AboutToShowGroup">
      <arg name="ids" type="ai" direction="in"/>
      <arg name="updatesNeeded" type="ai" direction="out"/><arg name="idErrors" type="ai" direction="out"/>
    </method>
    <signal name="ItemsPropertiesUpdated">
      <arg name="updatedProps" type="a(ia{sv})"/><arg name="removedProps" type="a(ias)"/>
    </signal>
    <signal name="LayoutUpdated"><arg name="revision" type="u"/><arg name="parent" type="i"/></signal>
    <signal name="ItemActivationRequested"><arg name="id" type="i"/><arg name="timestamp" type="u"/></signal>
  </interface>
</node>)XML";

// g_get_real_time counts microseconds of wall-clock time, so the result can jump when the system
// clock is set.
std::int64_t now_ms() { return g_get_real_time() / 1000; }

// A round badge in the lower right corner, with a white rim so it reads on dark and light panels.
// Panels that draw neither the attention status nor the label still show a break that waits.
void paint_badge(std::string& argb, int size) {
  // At size 32 the radius is 9.6 and the centre lies at 21.9 on both axes, so the disc runs from
  // 12.3 to 31.5 and stays half a pixel inside the edge. The rim is then 2 pixels wide; below size
  // 16 it would stay at 1.
  const double radius = size * 0.3;
  const double centre = size - radius - 0.5;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The added 0.5 measures from the middle of the pixel rather than its corner, which keeps
      // the disc symmetric.
      const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
      if (distance > radius) continue;
      const bool rim = distance > radius - std::max(1.0, size / 16.0);
      // The buffer must already hold size * size * 4 bytes. The four writes replace the icon's
      // pixel, in the order alpha, red, green, blue, and make it opaque even where the icon was
      // transparent.
      char* p = argb.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
      p[0] = static_cast<char>(255);
      p[1] = static_cast<char>(rim ? 255 : 0xe8);
      p[2] = static_cast<char>(rim ? 255 : 0x3b);
      p[3] = static_cast<char>(rim ? 255 : 0x0c);
    }
  }
}

// The icon at the sizes panels ask for, as ARGB32 in network byte order; with `badge`, the
// picture of a break that waits for the user.
GVariant* make_pixmaps(const std::string& png, bool badge) {
  GVariantBuilder pixmaps;
  g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GdkPixbuf* source = nullptr;
  // The picture is complete only after a successful close. The other branch closes too, because a
  // loader must be closed before its last reference goes. An empty or undecodable PNG leaves
  // source null, and the result is an array without pictures.
  if (!png.empty() && gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png.data()), png.size(), nullptr) &&
      gdk_pixbuf_loader_close(loader, nullptr)) {
    source = gdk_pixbuf_loader_get_pixbuf(loader);
  } else {
    gdk_pixbuf_loader_close(loader, nullptr);
  }
  if (source) {
    for (const int size : {22, 32, 48, 64}) {
      GdkPixbuf* scaled = gdk_pixbuf_scale_simple(source, size, size, GDK_INTERP_BILINEAR);
      // A size that cannot be allocated is left out; the others are still offered.
      if (!scaled) continue;
      const int channels = gdk_pixbuf_get_n_channels(scaled);
      // Rows may be padded, so the start of a row comes from the stride and not from size *
      // channels.
      const int stride = gdk_pixbuf_get_rowstride(scaled);
      const bool alpha = gdk_pixbuf_get_has_alpha(scaled);
      const guchar* pixels = gdk_pixbuf_read_pixels(scaled);
      std::string argb;
      argb.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          const guchar* p = pixels + y * stride + x * channels;
          // GdkPixbuf stores red, green, blue and then alpha, if there is any; the output wants
          // alpha first. Without an alpha channel p[3] would belong to the next pixel, hence the
          // fixed 255.
          argb.push_back(static_cast<char>(alpha ? p[3] : 255));
          argb.push_back(static_cast<char>(p[0]));
          argb.push_back(static_cast<char>(p[1]));
          argb.push_back(static_cast<char>(p[2]));
        }
      }
      if (badge) paint_badge(argb, size);
      // The bytes are copied into the variant, so argb may go out of scope at the end of the
      // round.
      GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
      g_variant_builder_add(&pixmaps, "(ii@ay)", size, size, bytes);
      g_object_unref(scaled);
    }
  }
  // source is borrowed from the loader, so the loader can be released only after the last scaling.
  g_object_unref(loader);
  // Sinking the floating reference gives the caller one of its own, which the tray holds until its
  // destructor.
  return g_variant_ref_sink(g_variant_builder_end(&pixmaps));
}

// Returned floating, unlike make_pixmaps: the tuple or the property reply it is put into takes it
// over.
GVariant* empty_pixmaps() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

}  // namespace

// Fills the cached texts and the menu before anything is exported, so the first property read
// finds them ready. With a null bus the object still tracks state and calls hooks, but exports and
// emits nothing.
LinuxTray::LinuxTray(GDBusConnection* bus, const std::string& icon_png, Hooks hooks)
    : bus_(bus),
      hooks_(std::move(hooks)),
      pixmaps_(make_pixmaps(icon_png, false)),
      calling_pixmaps_(make_pixmaps(icon_png, true)) {
  label_ = tray_label(state_, now_ms());
  tooltip_ = tray_tooltip(state_, now_ms());
  menu_ = tray_menu(state_.phase, state_.language, hooks_.window_shown && hooks_.window_shown());
  if (!bus_) return;
  g_object_ref(bus_);
  item_node_ = g_dbus_node_info_new_for_xml(item_xml, nullptr);
  menu_node_ = g_dbus_node_info_new_for_xml(menu_xml, nullptr);
  // The empty third entry is the property setter: both interfaces declare their properties
  // read-only.
  static const GDBusInterfaceVTable item_vtable = {on_item_call, on_item_property, nullptr, {}};
  static const GDBusInterfaceVTable menu_vtable = {on_menu_call, on_menu_property, nullptr, {}};
  GError* error = nullptr;
  item_registration_ =
      g_dbus_connection_register_object(bus_, item_path, item_node_->interfaces[0], &item_vtable, this, nullptr, &error);
  // The menu is tried only once the item is exported, so error is still null when it is passed a
  // second time, as GLib requires.
  if (item_registration_) {
    menu_registration_ =
        g_dbus_connection_register_object(bus_, menu_path, menu_node_->interfaces[0], &menu_vtable, this, nullptr, &error);
  }
  // Without both objects there is nothing complete to offer, so no watch is set up and no
  // registration is attempted. An item exported alone stays on the bus until stop.
  if (!item_registration_ || !menu_registration_) {
    std::fprintf(stderr, "limberly: no tray icon: %s\n", error ? error->message : "cannot export the item");
    if (error) g_error_free(error);
    return;
  }
  // GDBus calls one of the two handlers once it knows whether the name has an owner, so a desktop
  // without a watcher is reported too, through watcher_vanished. Both handlers get a bare pointer
  // to the tray, which is why stop has to end the watch.
  watch_id_ = g_bus_watch_name_on_connection(
      bus_, watcher_name, G_BUS_NAME_WATCHER_FLAGS_NONE,
      [](GDBusConnection*, const gchar*, const gchar*, gpointer self) { static_cast<LinuxTray*>(self)->watcher_appeared(); },
      [](GDBusConnection*, const gchar*, gpointer self) { static_cast<LinuxTray*>(self)->watcher_vanished(); }, this,
      nullptr);
}

// Can be called more than once: each id is zeroed after its release, so the destructor's call
// finds nothing left to undo. The bus reference and the pictures are kept until the destructor.
void LinuxTray::stop() {
  quitting_ = true;
  ++watcher_generation_;  // a registration still under way changes nothing now
  if (minute_timer_) g_source_remove(minute_timer_);
  minute_timer_ = 0;
  if (watch_id_) g_bus_unwatch_name(watch_id_);
  watch_id_ = 0;
  if (bus_) {
    if (item_registration_) g_dbus_connection_unregister_object(bus_, item_registration_);
    if (menu_registration_) g_dbus_connection_unregister_object(bus_, menu_registration_);
  }
  item_registration_ = menu_registration_ = 0;
}

LinuxTray::~LinuxTray() {
  // Must come before the bus reference is dropped, since unregistering needs the connection.
  stop();
  if (bus_) g_object_unref(bus_);
  if (item_node_) g_dbus_node_info_unref(item_node_);
  if (menu_node_) g_dbus_node_info_unref(menu_node_);
  if (pixmaps_) g_variant_unref(pixmaps_);
  if (calling_pixmaps_) g_variant_unref(calling_pixmaps_);
}

// The watcher is told the bus name the item answers on; it finds the item at the path the
// protocol fixes. Registration is asked for again each time a watcher appears (a panel that
// restarts forgets its items).
void LinuxTray::watcher_appeared() {
  // Marks this attempt. If it is number 5 and the watcher vanishes (6) and returns (7) before the
  // answer comes, the callback compares 5 with 7 and drops the stale answer.
  const std::uint64_t generation = ++watcher_generation_;
  struct Pending {
    LinuxTray* tray;
    std::uint64_t generation;
  };
  // The call does not block; the answer arrives later in the main loop. Without auto-start, a
  // watcher that has just gone is not launched by the call.
  g_dbus_connection_call(
      bus_, watcher_name, watcher_path, watcher_name, "RegisterStatusNotifierItem",
      g_variant_new("(s)", g_dbus_connection_get_unique_name(bus_)), nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START,
      call_timeout_ms, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        // Takes back ownership of the struct allocated for the call, so it is freed on every path
        // out, the stale one included.
        std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (reply) g_variant_unref(reply);
        // The tray lives as long as the process, so it is still there to hear the answer.
        if (pending->generation != pending->tray->watcher_generation_) {
          if (error) g_error_free(error);
          return;
        }
        if (error) {
          std::fprintf(stderr, "limberly: the tray did not take the icon: %s\n", error->message);
          g_error_free(error);
        }
        // The reply has been released by now; the pointer is only compared with null, to tell an
        // answer from an error.
        pending->tray->set_registered(reply != nullptr);
      },
      new Pending{this, generation});
}

void LinuxTray::watcher_vanished() {
  // Outdates a registration still under way, so that its late success cannot turn the false below
  // back into true.
  ++watcher_generation_;
  set_registered(false);
}

void LinuxTray::set_registered(bool registered) {
  // The first answer is passed on even if it equals the value registered_ started with; after that
  // the hook hears only of changes.
  if (answered_ && registered == registered_) return;
  answered_ = true;
  registered_ = registered;
  if (hooks_.availability_changed) hooks_.availability_changed(registered);
}

void LinuxTray::set_state(const TrayState& state) {
  // Stored first, because both calls below read state_. Only a new state can move the next minute
  // change, so the note and the window's visibility leave the timer alone.
  state_ = state;
  refresh(true);
  arm_minute_timer();
}

void LinuxTray::window_visibility_changed() { refresh(true); }

void LinuxTray::set_note(std::string note) {
  note_ = std::move(note);
  refresh(true);
}

bool LinuxTray::calling() const { return tray_calls_user(state_); }

std::string LinuxTray::status() const { return calling() ? "NeedsAttention" : "Active"; }

// Rebuilds the texts and the menu, and tells the bus only what changed.
void LinuxTray::refresh(bool emit_changes) {
  if (quitting_) return;
  // One reading of the clock serves both texts, so the label and the tooltip cannot fall on
  // different sides of a minute.
  const std::int64_t now = now_ms();
  std::string status_now = status();
  std::string label = tray_label(state_, now);
  std::string tooltip = tray_tooltip(state_, now);
  if (!note_.empty()) tooltip += "\n" + note_;
  std::vector<TrayMenuItem> menu =
      tray_menu(state_.phase, state_.language, hooks_.window_shown && hooks_.window_shown());
  // The comparisons need the old members, so they all come before the moves below.
  const bool label_changed = label != label_;
  const bool tooltip_changed = tooltip != tooltip_;
  const bool menu_changed = menu != menu_;
  const bool status_changed = status_now != status_;
  const bool icon_changed = calling() != icon_calling_;
  icon_calling_ = calling();
  status_ = std::move(status_now);
  label_ = std::move(label);
  tooltip_ = std::move(tooltip);
  if (menu_changed) {
    menu_ = std::move(menu);
    // Goes up only when the menu really differs. The same number travels in LayoutUpdated and in
    // the GetLayout reply, which lets a panel tell whether its copy is current.
    ++revision_;
  }
  if (!emit_changes || !bus_) return;
  // The signals go out after the members are updated, so a panel that reads back at once gets the
  // new values. The tooltip and icon signals carry no data and rely on that read; the label and
  // status signals bring the value along.
  if (tooltip_changed) emit(item_path, item_interface, "NewToolTip", nullptr);
  if (label_changed) emit(item_path, item_interface, "XAyatanaNewLabel", g_variant_new("(ss)", label_.c_str(), ""));
  // Parent 0 is the root, so the panel is told to fetch the whole menu again.
  if (menu_changed) emit(menu_path, menu_interface, "LayoutUpdated", g_variant_new("(ui)", revision_, 0));
  if (status_changed) emit(item_path, item_interface, "NewStatus", g_variant_new("(s)", status_.c_str()));
  if (icon_changed) emit(item_path, item_interface, "NewIcon", nullptr);
}

// One wake-up when the minute count drops, none while nothing counts down.
void LinuxTray::arm_minute_timer() {
  // At most one timer runs: a new state replaces the wait computed from the old one.
  if (minute_timer_) {
    g_source_remove(minute_timer_);
    minute_timer_ = 0;
  }
  const auto wait = next_change_in_ms(state_, now_ms());
  if (!wait) return;
  minute_timer_ = g_timeout_add_full(
      G_PRIORITY_DEFAULT_IDLE, static_cast<guint>(*wait),
      [](gpointer self) -> gboolean {
        auto* tray = static_cast<LinuxTray*>(self);
        // Cleared before arm_minute_timer runs, which would otherwise try to remove the source
        // that is being dispatched. Returning G_SOURCE_REMOVE ends this source, and the next wait
        // is computed afresh.
        tray->minute_timer_ = 0;
        tray->refresh(true);
        tray->arm_minute_timer();
        return G_SOURCE_REMOVE;
      },
      this, nullptr);
}

void LinuxTray::emit(const char* path, const char* interface_name, const char* signal, GVariant* parameters) {
  // A null destination broadcasts the signal to whoever listens. Floating parameters are taken
  // over by the call, so callers do not release them.
  g_dbus_connection_emit_signal(bus_, nullptr, path, interface_name, signal, parameters, nullptr);
}

MenuIdFilter LinuxTray::id_filter() const {
  // The root is not in menu_, yet panels may ask about it, so its id 0 is added by hand.
  std::vector<std::int32_t> ids{0};
  for (const TrayMenuItem& item : menu_) ids.push_back(item.id);
  return MenuIdFilter(std::move(ids));
}

void LinuxTray::clicked(std::int32_t id) {
  // Quit has been chosen: the window is going, and nothing else in the same call or after it
  // may reach the page or the window.
  if (quitting_) return;
  // The id is judged by the phase at the moment of the click, not by the one the panel's menu was
  // drawn for; an id without an action now is ignored.
  const auto action = tray_action_for(id, state_.phase);
  if (!action) return;
  switch (*action) {
    case TrayAction::toggle_window:
      // Asks for the window's state now instead of trusting the menu text. With no window_shown
      // hook the window counts as hidden and is shown.
      if (hooks_.window_shown && hooks_.window_shown()) {
        if (hooks_.hide_window) hooks_.hide_window();
      } else if (hooks_.show_window) {
        hooks_.show_window();
      }
      return;
    case TrayAction::quit:
      // Set before the hook runs, so a refresh or another click it sets off already finds the tray
      // quitting.
      quitting_ = true;
      if (hooks_.quit) hooks_.quit();
      return;
    default:
      // The remaining actions belong to the page and are passed on by name; one without a name
      // does nothing.
      if (const auto name = page_action_name(*action); name && hooks_.page_action) hooks_.page_action(*name);
  }
}

// Returns a floating variant: callers either embed it in a larger one, which takes it over, or
// sink it themselves. The id 0 test comes first, so the root is never described as an ordinary
// item.
GVariant* LinuxTray::item_properties(const TrayMenuItem& item) const {
  GVariantBuilder props;
  g_variant_builder_init(&props, G_VARIANT_TYPE("a{sv}"));
  if (item.id == 0) {
    g_variant_builder_add(&props, "{sv}", "children-display", g_variant_new_string("submenu"));
  } else if (item.separator) {
    g_variant_builder_add(&props, "{sv}", "type", g_variant_new_string("separator"));
  } else {
    g_variant_builder_add(&props, "{sv}", "label", g_variant_new_string(item.label.c_str()));
    g_variant_builder_add(&props, "{sv}", "enabled", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&props, "{sv}", "visible", g_variant_new_boolean(TRUE));
  }
  return g_variant_builder_end(&props);
}

GVariant* LinuxTray::layout() const {
  GVariantBuilder children;
  g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
  // The menu is one level deep, so each entry is a node with an empty list of children, wrapped in
  // a variant as the "av" type asks.
  for (const TrayMenuItem& item : menu_) {
    g_variant_builder_add(&children, "v",
                          g_variant_new("(i@a{sv}@av)", item.id, item_properties(item),
                                        g_variant_new_array(G_VARIANT_TYPE_VARIANT, nullptr, 0)));
  }
  // The "av" format takes the builder itself and finishes it, so there is no separate end call.
  // The root's properties come from a default TrayMenuItem, whose id must therefore stay 0.
  return g_variant_new("(i@a{sv}av)", 0, item_properties(TrayMenuItem{}), &children);
}

void LinuxTray::on_item_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                             GVariant*, GDBusMethodInvocation* invocation, gpointer self) {
  auto* tray = static_cast<LinuxTray*>(self);
  // Every declared method gets an empty reply before any hook runs, so the panel does not wait for
  // the window. ContextMenu, SecondaryActivate and Scroll end there.
  g_dbus_method_invocation_return_value(invocation, nullptr);
  // A click on the icon brings the window to the front; the menu has the rest.
  if (std::strcmp(method, "Activate") == 0 && !tray->quitting_ && tray->hooks_.show_window) tray->hooks_.show_window();
}

GVariant* LinuxTray::on_item_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                      GError** error, gpointer self) {
  auto* tray = static_cast<LinuxTray*>(self);
  const auto is = [name](const char* what) { return std::strcmp(name, what) == 0; };
  if (is("Category")) return g_variant_new_string("ApplicationStatus");
  if (is("Id")) return g_variant_new_string("limberly");
  if (is("Title")) return g_variant_new_string("Limberly");
  if (is("Status")) return g_variant_new_string(tray->status().c_str());
  if (is("IconName") || is("AttentionIconName") || is("OverlayIconName")) return g_variant_new_string("");
  // GDBus takes over the returned reference, so an extra one is handed out and the tray keeps its
  // own. refresh updates icon_calling_ before it emits NewIcon, so a panel that reads again gets
  // the matching picture.
  if (is("IconPixmap")) return g_variant_ref(tray->icon_calling_ ? tray->calling_pixmaps_ : tray->pixmaps_);
  if (is("AttentionIconPixmap")) return g_variant_ref(tray->calling_pixmaps_);
  if (is("OverlayIconPixmap")) return empty_pixmaps();
  if (is("ToolTip")) {
    return g_variant_new("(s@a(iiay)ss)", "", empty_pixmaps(), "Limberly", tray->tooltip_.c_str());
  }
  if (is("ItemIsMenu")) return g_variant_new_boolean(FALSE);
  if (is("Menu")) return g_variant_new_object_path(menu_path);
  if (is("XAyatanaLabel")) return g_variant_new_string(tray->label_.c_str());
  if (is("XAyatanaLabelGuide")) return g_variant_new_string("");
  // A getter that returns null has to set the error, which GDBus sends back to the caller.
  g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
  return nullptr;
}

void LinuxTray::on_menu_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
  auto* tray = static_cast<LinuxTray*>(self);
  const auto is = [method](const char* what) { return std::strcmp(method, what) == 0; };
  // Points into menu_, so a result is good only until refresh replaces the menu; the branches
  // below use it before any hook runs. The root has no entry there and gets a static stand-alone
  // one.
  const auto find = [tray](std::int32_t id) -> const TrayMenuItem* {
    if (id == 0) {
      static const TrayMenuItem root{};
      return &root;
    }
    for (const TrayMenuItem& item : tray->menu_) {
      if (item.id == id) return &item;
    }
    return nullptr;
  };
  if (is("GetLayout")) {
    gint32 parent = 0;
    gint32 depth = 0;
    g_variant_get(parameters, "(ii@as)", &parent, &depth, nullptr);
    if (parent == 0) {
      return g_dbus_method_invocation_return_value(invocation, g_variant_new("(u@(ia{sv}av))", tray->revision_, tray->layout()));
    }
    const TrayMenuItem* item = find(parent);
    if (!item) {
      return g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                                   "no menu item %d", parent);
    }
    // Any item but the root is a leaf, so its list of children is empty.
    return g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(u(i@a{sv}@av))", tray->revision_, item->id, tray->item_properties(*item),
                                  g_variant_new_array(G_VARIANT_TYPE_VARIANT, nullptr, 0)));
  }
  if (is("GetGroupProperties")) {
    GVariantIter* ids = nullptr;
    g_variant_get(parameters, "(ai@as)", &ids, nullptr);
    GVariantBuilder out;
    g_variant_builder_init(&out, G_VARIANT_TYPE("a(ia{sv})"));
    // An empty list of ids asks for every item; the root is not among them. The loop further down
    // then has no ids to read and adds nothing twice.
    const bool all = g_variant_iter_n_children(ids) == 0;
    if (all) {
      for (const TrayMenuItem& item : tray->menu_) {
        g_variant_builder_add(&out, "(i@a{sv})", item.id, tray->item_properties(item));
      }
    }
    MenuIdFilter filter = tray->id_filter();
    gint32 id = 0;
    // complete() is asked first, so the filter can end the loop before the caller's list runs out.
    // Ids it does not take are left out without an error.
    while (!filter.complete() && g_variant_iter_next(ids, "i", &id)) {
      if (filter.check(id) != MenuIdFilter::Verdict::take) continue;
      if (const TrayMenuItem* item = find(id)) g_variant_builder_add(&out, "(i@a{sv})", id, tray->item_properties(*item));
    }
    // Unpacking an array this way allocates the iterator, which the caller has to free; EventGroup
    // does the same.
    g_variant_iter_free(ids);
    return g_dbus_method_invocation_return_value(invocation, g_variant_new("(@a(ia{sv}))", g_variant_builder_end(&out)));
  }
  if (is("GetProperty")) {
    gint32 id = 0;
    const gchar* name = nullptr;
    g_variant_get(parameters, "(i&s)", &id, &name);
    const TrayMenuItem* item = find(id);
    // Sunk so that this function owns the dictionary and can release it after the lookup. An
    // unknown id and a property the item lacks, such as "label" on a separator, both leave value
    // null and share one error.
    GVariant* props = item ? g_variant_ref_sink(tray->item_properties(*item)) : nullptr;
    GVariant* value = props ? g_variant_lookup_value(props, name, nullptr) : nullptr;
    if (props) g_variant_unref(props);
    if (!value) {
      return g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                                   "no property %s on item %d", name, id);
    }
    return g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
  }
  if (is("Event")) {
    gint32 id = 0;
    const gchar* event = nullptr;
    g_variant_get(parameters, "(i&s@vu)", &id, &event, nullptr, nullptr);
    // Worked out before the reply, because event points into the call's parameters and the reply
    // gives the invocation away.
    const bool click = std::strcmp(event, "clicked") == 0;
    // Answered first: the click may close the window and end the program.
    g_dbus_method_invocation_return_value(invocation, nullptr);
    if (click) tray->clicked(id);
    return;
  }
  if (is("EventGroup")) {
    GVariantIter* events = nullptr;
    g_variant_get(parameters, "(a(isvu))", &events);
    GVariantBuilder errors;
    g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
    // Clicks are only collected while the events are read and run after the reply, since one may
    // replace the menu or end the program. If a quit comes first, the clicks behind it stop at the
    // quitting_ test in clicked.
    std::vector<std::int32_t> clicks;
    MenuIdFilter filter = tray->id_filter();
    gint32 id = 0;
    const gchar* event = nullptr;
    while (!filter.complete() && g_variant_iter_next(events, "(i&s@vu)", &id, &event, nullptr, nullptr)) {
      switch (filter.check(id)) {
        case MenuIdFilter::Verdict::unknown:
          // Unlike GetGroupProperties, this call reports ids that are not in the menu, through
          // idErrors.
          g_variant_builder_add(&errors, "i", id);
          break;
        case MenuIdFilter::Verdict::take:
          if (std::strcmp(event, "clicked") == 0) clicks.push_back(id);
          break;
        case MenuIdFilter::Verdict::skip:
          break;
      }
    }
    g_variant_iter_free(events);
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(@ai)", g_variant_builder_end(&errors)));
    for (const std::int32_t clicked : clicks) tray->clicked(clicked);
    return;
  }
  // The menu is kept up to date by refresh and changes are announced by LayoutUpdated, so nothing
  // needs rebuilding just before it opens.
  if (is("AboutToShow")) return g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", FALSE));
  if (is("AboutToShowGroup")) {
    return g_dbus_method_invocation_return_value(
        invocation, g_variant_new("(@ai@ai)", g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0),
                                  g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0)));
  }
  // GDBus turns away methods missing from menu_xml, so this answers only one that is declared
  // there without a branch above.
  g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "no method %s", method);
}

// All four answers are constants, so the tray pointer is not needed. Their types must match
// menu_xml; the null list with length 0 gives an empty string array.
GVariant* LinuxTray::on_menu_property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                      GError** error, gpointer) {
  if (std::strcmp(name, "Version") == 0) return g_variant_new_uint32(3);
  if (std::strcmp(name, "TextDirection") == 0) return g_variant_new_string("ltr");
  if (std::strcmp(name, "Status") == 0) return g_variant_new_string("normal");
  if (std::strcmp(name, "IconThemePath") == 0) return g_variant_new_strv(nullptr, 0);
  g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", name);
  return nullptr;
}

}  // namespace limberly
