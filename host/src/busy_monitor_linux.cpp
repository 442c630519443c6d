// The busy watches on Linux: the sound server (PulseAudio, or PipeWire's pulse server) for
// capture streams, X11 for a full-screen window in front, and for Do Not Disturb the
// notification server (its Inhibited property, or dunst's `paused`), GNOME's settings and
// Xfce's (xfce4-notifyd's switch, kept by xfconf).
#include "busy_monitor.hpp"

#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <gio/gio.h>
#include <pulse/glib-mainloop.h>
#include <pulse/pulseaudio.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "busy_state.hpp"

namespace limberly {
namespace {

constexpr const char* notifications_name = "org.freedesktop.Notifications";
constexpr const char* notifications_path = "/org/freedesktop/Notifications";
// dunst's own interface on the notification server's object; `paused` is its Do Not Disturb.
constexpr const char* dunst_interface = "org.dunstproject.cmd0";
// Xfce's settings store, where xfce4-notifyd keeps its Do Not Disturb switch.
constexpr const char* xfconf_name = "org.xfce.Xfconf";
constexpr const char* xfconf_path = "/org/xfce/Xfconf";
constexpr const char* xfconf_channel = "xfce4-notifyd";
constexpr const char* xfconf_dnd_property = "/do-not-disturb";

// The services that know whether another program keeps the session from going idle. The session
// manager's flag 8 is "idle"; Limberly itself never asks for it.
struct InhibitService {
  const char* name;
  const char* path;
  const char* interface;
  const char* method;
  const char* added;    // signals after which the answer may have changed
  const char* removed;
};
constexpr InhibitService inhibit_services[] = {
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "IsInhibited",
     "InhibitorAdded", "InhibitorRemoved"},
    {"org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
     "org.freedesktop.PowerManagement.Inhibit", "HasInhibit", "HasInhibitChanged", nullptr},
};
constexpr guint32 idle_inhibit_flag = 8;
// A server that does not answer within this long is taken as not inhibiting.
constexpr int property_timeout_ms = 2000;
// After the sound server went away: how long before looking for a new one. The new context
// then waits for a server without polling.
constexpr guint sound_server_retry_s = 5;
// The longest a first busy_state answer waits for the watches' first look.
constexpr guint first_look_limit_ms = 3000;

// The parent of `pid` as /proc tells it, or 0.
long parent_of(long pid) {
  gchar* text = nullptr;
  if (!g_file_get_contents(("/proc/" + std::to_string(pid) + "/stat").c_str(), &text, nullptr, nullptr)) return 0;
  long parent = 0;
  const char* after_name = std::strrchr(text, ')');
  if (!after_name || std::sscanf(after_name + 1, " %*c %ld", &parent) != 1) parent = 0;
  g_free(text);
  return parent;
}

std::string property(const pa_proplist* list, const char* key) {
  const char* value = list ? pa_proplist_gets(list, key) : nullptr;
  return value ? value : "";
}

}  // namespace

struct BusyMonitor::Impl {
  explicit Impl(EventSink& sink) : events(sink) {}
  ~Impl();

  EventSink& events;
  BusySignals signals;
  nlohmann::json sent = busy_payload(std::nullopt);

  // Sends the event when the outcome changed.
  void update() {
    nlohmann::json now = busy_payload(busy_reason(signals));
    if (now == sent) return;
    sent = std::move(now);
    events.emit("busy", sent);
  }

  // The first look of each watch; busy_state answers wait for both (or for the limit).
  bool sound_settled = false;
  bool dnd_settled = false;
  bool xfconf_settled = false;
  guint first_look_limit = 0;
  std::vector<std::function<void(nlohmann::json)>> waiting;

  bool ready() const { return sound_settled && dnd_settled && xfconf_settled; }

  void settle(bool& which) {
    which = true;
    if (ready()) answer_waiting();
  }

  void answer_waiting() {
    if (first_look_limit) g_source_remove(first_look_limit);
    first_look_limit = 0;
    for (auto& done : std::exchange(waiting, {})) done(answer());
  }

  // What busy_state answers: the payload, and which reasons this desktop lets the program see.
  nlohmann::json answer() const {
    nlohmann::json payload = sent;
    nlohmann::json watching = nlohmann::json::array();
    if (sound_ready) watching.push_back("call");
    bool inhibitors = false;
    for (const auto& watch : inhibit_watches) inhibitors = inhibitors || !watch->owner.empty();
    if (display || inhibitors) watching.push_back("fullscreen");
    if (bus) watching.push_back("dnd");
    payload["watching"] = std::move(watching);
    return payload;
  }

  void when_ready(std::function<void(nlohmann::json)> done) {
    if (ready()) return done(answer());
    waiting.push_back(std::move(done));
    if (!first_look_limit) {
      first_look_limit = g_timeout_add(
          first_look_limit_ms,
          [](gpointer self) -> gboolean {
            auto* impl = static_cast<Impl*>(self);
            impl->first_look_limit = 0;
            impl->answer_waiting();
            return G_SOURCE_REMOVE;
          },
          this);
    }
  }

  // --- Calls: capture streams of the sound server -------------------------------------------
  pa_glib_mainloop* sound_loop = nullptr;
  pa_context* sound = nullptr;
  bool sound_ready = false;  // connected: capture streams can be seen
  guint sound_retry = 0;
  bool listing = false;        // a listing is under way
  bool list_again = false;     // something changed while it ran
  std::set<std::uint32_t> monitor_sources;
  std::vector<CaptureStream> streams;

  void start_sound() {
    if (!sound_loop) sound_loop = pa_glib_mainloop_new(nullptr);
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Limberly");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, LIMBERLY_APP_ID);
    sound = pa_context_new_with_proplist(pa_glib_mainloop_get_api(sound_loop), "Limberly", props);
    pa_proplist_free(props);
    if (!sound) return settle(sound_settled);
    pa_context_set_state_callback(sound, [](pa_context* c, void* self) { static_cast<Impl*>(self)->sound_state(c); },
                                  this);
    // Never starts a sound server of its own. The first attempt fails at once when there is
    // none (so the first look is over); later ones wait for a server to appear.
    const auto flags = static_cast<pa_context_flags_t>(PA_CONTEXT_NOAUTOSPAWN | (sound_settled ? PA_CONTEXT_NOFAIL : 0));
    // A refused connection may run the state callback before connect returns; that callback has
    // then told the reason and dropped `sound`. Otherwise the reason is read from a context held
    // here.
    pa_context* context = pa_context_ref(sound);
    if (pa_context_connect(context, nullptr, flags, nullptr) < 0 && sound) {
      std::fprintf(stderr, "limberly: no sound server to watch for calls: %s\n", pa_strerror(pa_context_errno(context)));
      drop_sound();
      settle(sound_settled);
    }
    pa_context_unref(context);
  }

  void drop_sound() {
    if (!sound) return;
    pa_context_set_state_callback(sound, nullptr, nullptr);
    pa_context_set_subscribe_callback(sound, nullptr, nullptr);
    pa_context_disconnect(sound);
    pa_context_unref(sound);
    sound = nullptr;
    listing = list_again = false;
  }

  void sound_state(pa_context* c) {
    switch (pa_context_get_state(c)) {
      case PA_CONTEXT_READY: {
        sound_ready = true;
        pa_context_set_subscribe_callback(
            c, [](pa_context*, pa_subscription_event_type_t, uint32_t, void* self) { static_cast<Impl*>(self)->list(); },
            this);
        const auto mask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT | PA_SUBSCRIPTION_MASK_SOURCE);
        if (pa_operation* op = pa_context_subscribe(c, mask, nullptr, nullptr)) pa_operation_unref(op);
        list();
        break;
      }
      case PA_CONTEXT_FAILED:
      case PA_CONTEXT_TERMINATED:
        // The server went away (or restarts): no call can be seen until a new one is there.
        if (!sound_settled) {
          std::fprintf(stderr, "limberly: no sound server yet (%s); calls are seen once one runs\n",
                       pa_strerror(pa_context_errno(c)));
        }
        drop_sound();
        sound_ready = false;
        signals.call = false;
        update();
        settle(sound_settled);
        if (!sound_retry) {
          sound_retry = g_timeout_add_seconds(
              sound_server_retry_s,
              [](gpointer self) -> gboolean {
                auto* impl = static_cast<Impl*>(self);
                impl->sound_retry = 0;
                impl->start_sound();
                return G_SOURCE_REMOVE;
              },
              this);
        }
        break;
      default:
        break;
    }
  }

  // Lists the sources (to know the monitors), then the capture streams, and decides. Events
  // that come during a listing cost one more listing, not one each.
  void list() {
    if (!sound) return;
    if (listing) {
      list_again = true;
      return;
    }
    listing = true;
    list_again = false;
    monitor_sources.clear();
    streams.clear();
    pa_operation* op = pa_context_get_source_info_list(
        sound,
        [](pa_context*, const pa_source_info* info, int eol, void* self) {
          auto* impl = static_cast<Impl*>(self);
          if (eol > 0) return impl->list_streams();
          if (eol < 0) return impl->listed(false);
          if (info->monitor_of_sink != PA_INVALID_INDEX) impl->monitor_sources.insert(info->index);
        },
        this);
    if (op) pa_operation_unref(op);
    else listed(false);
  }

  void list_streams() {
    pa_operation* op = pa_context_get_source_output_info_list(
        sound,
        [](pa_context*, const pa_source_output_info* info, int eol, void* self) {
          auto* impl = static_cast<Impl*>(self);
          if (eol != 0) return impl->listed(eol > 0);
          CaptureStream stream;
          stream.source = info->source;
          stream.corked = info->corked != 0;
          const std::string pid = property(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
          if (!pid.empty()) stream.process_id = std::strtol(pid.c_str(), nullptr, 10);
          stream.application_id = property(info->proplist, PA_PROP_APPLICATION_ID);
          stream.process_binary = property(info->proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
          impl->streams.push_back(std::move(stream));
        },
        this);
    if (op) pa_operation_unref(op);
    else listed(false);
  }

  void listed(bool complete) {
    listing = false;
    if (complete) {
      // This program and the web view's helper processes it started.
      std::set<long> own{static_cast<long>(getpid())};
      for (const CaptureStream& stream : streams) {
        if (stream.process_id && parent_of(*stream.process_id) == getpid()) own.insert(*stream.process_id);
      }
      signals.call = microphone_in_use(streams, monitor_sources, own);
      update();
    }
    if (!sound_settled) settle(sound_settled);
    if (list_again) list();
  }

  // --- Full-screen: the active window's state on X11 ----------------------------------------
  GdkDisplay* display = nullptr;
  Display* xdisplay = nullptr;
  Window root = 0;
  Window active = 0;
  bool active_is_foreign = false;
  Atom net_active_window = 0, net_wm_state = 0, net_wm_state_fullscreen = 0;

  void start_fullscreen() {
    display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) {
      std::fprintf(stderr,
                   "limberly: this desktop does not let programs see other windows (not X11); breaks are held for "
                   "full-screen programs that keep the session from going idle\n");
      display = nullptr;
      return;
    }
    xdisplay = GDK_DISPLAY_XDISPLAY(display);
    root = DefaultRootWindow(xdisplay);
    net_active_window = XInternAtom(xdisplay, "_NET_ACTIVE_WINDOW", False);
    net_wm_state = XInternAtom(xdisplay, "_NET_WM_STATE", False);
    net_wm_state_fullscreen = XInternAtom(xdisplay, "_NET_WM_STATE_FULLSCREEN", False);
    // Added to what GDK already asks of the root window, not instead of it.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(xdisplay, root, &attributes)) {
      XSelectInput(xdisplay, root, attributes.your_event_mask | PropertyChangeMask);
    }
    gdk_window_add_filter(nullptr, on_x_event, this);
    follow_active();
  }

  static GdkFilterReturn on_x_event(GdkXEvent* native, GdkEvent*, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    const XEvent* event = static_cast<const XEvent*>(native);
    if (event->type != PropertyNotify) return GDK_FILTER_CONTINUE;
    const XPropertyEvent& change = event->xproperty;
    if (change.window == impl->root && change.atom == impl->net_active_window) {
      impl->follow_active();
    } else if (change.window == impl->active && change.atom == impl->net_wm_state) {
      impl->read_fullscreen();
    }
    return GDK_FILTER_CONTINUE;
  }

  // The window property `name` as a list of 32-bit items (XIDs or atoms); empty when absent.
  std::vector<unsigned long> read_list(Window window, Atom name, Atom type) {
    std::vector<unsigned long> items;
    Atom actual_type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    gdk_x11_display_error_trap_push(display);
    const int status = XGetWindowProperty(xdisplay, window, name, 0, 64, False, type, &actual_type, &format, &count,
                                          &after, &data);
    gdk_x11_display_error_trap_pop_ignored(display);
    if (status == Success && data && format == 32 && actual_type == type) {
      // Xlib hands 32-bit items over as longs.
      const auto* values = reinterpret_cast<const unsigned long*>(data);
      items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
  }

  void follow_active() {
    const std::vector<unsigned long> value = read_list(root, net_active_window, XA_WINDOW);
    const Window now = value.empty() ? 0 : static_cast<Window>(value.front());
    if (now != active) {
      gdk_x11_display_error_trap_push(display);
      // Only for windows of other programs: GDK chose the event mask of this program's own.
      if (active && active_is_foreign) XSelectInput(xdisplay, active, NoEventMask);
      active = now;
      // The program's own window full-screen is no presentation of someone else's.
      active_is_foreign = active && !gdk_x11_window_lookup_for_display(display, active);
      if (active_is_foreign) XSelectInput(xdisplay, active, PropertyChangeMask);
      gdk_x11_display_error_trap_pop_ignored(display);
    }
    read_fullscreen();
  }

  void read_fullscreen() {
    bool fullscreen = false;
    if (active && active_is_foreign) {
      for (const unsigned long atom : read_list(active, net_wm_state, XA_ATOM)) {
        fullscreen = fullscreen || atom == net_wm_state_fullscreen;
      }
    }
    signals.fullscreen = fullscreen;
    update();
  }

  // --- Do Not Disturb: the notification server and GNOME's banners switch --------------------
  GDBusConnection* bus = nullptr;
  guint server_watch = 0;
  guint properties_signal = 0;
  std::uint64_t server_generation = 0;
  std::string dnd_owner;  // the unique name holding the notification server's name
  GSettings* notification_settings = nullptr;
  // Cancelled when the monitor goes, so a late answer never reaches it.
  GCancellable* cancel = g_cancellable_new();

  // An asynchronous call to a desktop service, never starting one, with the watches' timeout.
  // `answered` gets the reply, or null on any error; it never runs once the monitor is gone.
  void call(const char* name, const char* path, const char* interface, const char* method, GVariant* parameters,
            const GVariantType* reply_type, std::function<void(GVariant* reply)> answered) {
    using Answered = std::function<void(GVariant*)>;
    g_dbus_connection_call(
        bus, name, path, interface, method, parameters, reply_type, G_DBUS_CALL_FLAGS_NO_AUTO_START,
        property_timeout_ms, cancel,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<Answered> done(static_cast<Answered*>(data));
          GError* error = nullptr;
          GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
          const bool gone = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
          if (error) g_error_free(error);
          if (!gone) (*done)(reply);
          if (reply) g_variant_unref(reply);
        },
        new Answered(std::move(answered)));
  }

  void start_do_not_disturb() {
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);  // already open: the application's own
    if (bus) {
      // Both the standard interface's and dunst's own; the handler tells them apart.
      properties_signal = g_dbus_connection_signal_subscribe(
          bus, notifications_name, "org.freedesktop.DBus.Properties", "PropertiesChanged", notifications_path,
          nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_properties_changed, this, nullptr);
      start_xfconf();
      // Without X11 no window can be seen; what full-screen programs ask of the session stands in.
      if (!display) start_inhibit_watches();
      server_watch = g_bus_watch_name_on_connection(
          bus, notifications_name, G_BUS_NAME_WATCHER_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, const gchar* owner, gpointer self) {
            auto* impl = static_cast<Impl*>(self);
            ++impl->server_generation;
            impl->dnd_owner = owner ? owner : "";
            impl->read_server_flags();
          },
          [](GDBusConnection*, const gchar*, gpointer self) {
            auto* impl = static_cast<Impl*>(self);
            ++impl->server_generation;
            impl->dnd_owner.clear();
            impl->signals.notifications_inhibited = false;
            impl->signals.server_paused = false;
            impl->update();
            if (!impl->dnd_settled) impl->settle(impl->dnd_settled);
          },
          this, nullptr);
    }
    if (!bus) {
      settle(dnd_settled);
      settle(xfconf_settled);
    }
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.notifications", TRUE) : nullptr;
    if (schema && g_settings_schema_has_key(schema, "show-banners")) {
      notification_settings = g_settings_new_full(schema, nullptr, nullptr);
      g_signal_connect(notification_settings, "changed::show-banners",
                       G_CALLBACK(+[](GSettings*, const gchar*, gpointer self) { static_cast<Impl*>(self)->read_banners(); }),
                       this);
      read_banners();
    }
    if (schema) g_settings_schema_unref(schema);
  }

  // xfce4-notifyd keeps its switch in xfconf, whose service runs on Xfce and is never started
  // here for a desktop that has none. Its PropertyChanged signal says when the switch moves.
  guint xfconf_watch = 0;
  guint xfconf_signal = 0;
  std::string xfconf_owner;
  std::uint64_t xfconf_generation = 0;

  void start_xfconf() {
    xfconf_signal = g_dbus_connection_signal_subscribe(
        bus, xfconf_name, xfconf_name, "PropertyChanged", xfconf_path, xfconf_channel, G_DBUS_SIGNAL_FLAGS_NONE,
        on_xfconf_changed, this, nullptr);
    xfconf_watch = g_bus_watch_name_on_connection(
        bus, xfconf_name, G_BUS_NAME_WATCHER_FLAGS_NONE,
        [](GDBusConnection*, const gchar*, const gchar* owner, gpointer self) {
          auto* impl = static_cast<Impl*>(self);
          ++impl->xfconf_generation;
          impl->xfconf_owner = owner ? owner : "";
          impl->read_xfconf();
        },
        [](GDBusConnection*, const gchar*, gpointer self) {
          auto* impl = static_cast<Impl*>(self);
          ++impl->xfconf_generation;
          impl->xfconf_owner.clear();
          impl->signals.xfce_do_not_disturb = false;
          impl->update();
          if (!impl->xfconf_settled) impl->settle(impl->xfconf_settled);
        },
        this, nullptr);
  }

  void read_xfconf() {
    const std::uint64_t generation = xfconf_generation;
    call(xfconf_name, xfconf_path, xfconf_name, "GetProperty", g_variant_new("(ss)", xfconf_channel, xfconf_dnd_property),
         G_VARIANT_TYPE("(v)"), [this, generation](GVariant* reply) {
           // A property never set is an error: the switch is off.
           if (generation == xfconf_generation) {
             signals.xfce_do_not_disturb = reply_is_true(reply);
             update();
           }
           if (!xfconf_settled) settle(xfconf_settled);
         });
  }

  static void on_xfconf_changed(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*,
                                GVariant* parameters, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    if (!sender || impl->xfconf_owner != sender) return;
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
    const gchar* channel = nullptr;
    const gchar* name = nullptr;
    GVariant* value = nullptr;
    g_variant_get(parameters, "(&s&sv)", &channel, &name, &value);
    if (std::strcmp(channel, xfconf_channel) == 0 && std::strcmp(name, xfconf_dnd_property) == 0) {
      ++impl->xfconf_generation;  // any read in flight is older
      impl->signals.xfce_do_not_disturb = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
      impl->update();
    }
    g_variant_unref(value);
  }

  // One watch per inhibit service: whether it is there, and its last answer.
  struct InhibitWatch {
    Impl* impl = nullptr;
    const InhibitService* service = nullptr;
    guint name_watch = 0;
    guint signals[2] = {0, 0};
    std::string owner;
    std::uint64_t generation = 0;
    bool inhibited = false;
  };
  std::vector<std::unique_ptr<InhibitWatch>> inhibit_watches;

  void start_inhibit_watches() {
    for (const InhibitService& service : inhibit_services) {
      auto watch = std::make_unique<InhibitWatch>();
      watch->impl = this;
      watch->service = &service;
      InhibitWatch* self = watch.get();
      const char* names[] = {service.added, service.removed};
      for (std::size_t i = 0; i < 2; ++i) {
        if (!names[i]) continue;
        self->signals[i] = g_dbus_connection_signal_subscribe(
            bus, service.name, service.interface, names[i], service.path, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
            [](GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*, GVariant*, gpointer data) {
              auto* changed = static_cast<InhibitWatch*>(data);
              if (sender && changed->owner == sender) changed->impl->read_inhibitor(*changed);
            },
            self, nullptr);
      }
      self->name_watch = g_bus_watch_name_on_connection(
          bus, service.name, G_BUS_NAME_WATCHER_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
            auto* appeared = static_cast<InhibitWatch*>(data);
            appeared->owner = owner ? owner : "";
            appeared->impl->read_inhibitor(*appeared);
          },
          [](GDBusConnection*, const gchar*, gpointer data) {
            auto* vanished = static_cast<InhibitWatch*>(data);
            ++vanished->generation;
            vanished->owner.clear();
            vanished->inhibited = false;
            vanished->impl->update_inhibited();
          },
          self, nullptr);
      inhibit_watches.push_back(std::move(watch));
    }
  }

  void read_inhibitor(InhibitWatch& watch) {
    const InhibitService& service = *watch.service;
    const bool gnome = std::strcmp(service.method, "IsInhibited") == 0;
    const std::uint64_t generation = ++watch.generation;
    call(service.name, service.path, service.interface, service.method,
         gnome ? g_variant_new("(u)", idle_inhibit_flag) : nullptr, G_VARIANT_TYPE("(b)"),
         [this, &watch, generation](GVariant* reply) {
           gboolean inhibited = FALSE;
           if (reply) g_variant_get(reply, "(b)", &inhibited);
           if (generation != watch.generation) return;
           watch.inhibited = inhibited;
           update_inhibited();
         });
  }

  void update_inhibited() {
    signals.idle_inhibited = false;
    for (const auto& watch : inhibit_watches) signals.idle_inhibited = signals.idle_inhibited || watch->inhibited;
    update();
  }

  void read_banners() {
    signals.banners_off = !g_settings_get_boolean(notification_settings, "show-banners");
    update();
  }

  // The server's Do Not Disturb flags: the standard Inhibited property and dunst's `paused`.
  // Servers without one answer with an error, which means off. The first look is settled once
  // both have answered.
  struct ServerFlag {
    const char* interface;
    const char* name;
    bool BusySignals::*signal;
    std::uint64_t Impl::*changes;  // bumped by each signal, so an older read is dropped
  };
  std::uint64_t inhibited_changes = 0;
  std::uint64_t paused_changes = 0;
  static constexpr ServerFlag server_flags[] = {
      {notifications_name, "Inhibited", &BusySignals::notifications_inhibited, &Impl::inhibited_changes},
      {dunst_interface, "paused", &BusySignals::server_paused, &Impl::paused_changes},
  };

  void read_server_flags() {
    auto pending = std::make_shared<int>(static_cast<int>(std::size(server_flags)));
    for (const ServerFlag& flag : server_flags) read_server_flag(flag, pending);
  }

  void read_server_flag(const ServerFlag& flag, std::shared_ptr<int> pending) {
    const std::uint64_t generation = server_generation;
    const std::uint64_t changes = this->*flag.changes;
    call(notifications_name, notifications_path, "org.freedesktop.DBus.Properties", "Get",
         g_variant_new("(ss)", flag.interface, flag.name), G_VARIANT_TYPE("(v)"),
         [this, &flag, generation, changes, pending = std::move(pending)](GVariant* reply) {
           if (generation == server_generation && changes == this->*flag.changes) {
             signals.*flag.signal = reply_is_true(reply);
             update();
           }
           if (--*pending == 0 && !dnd_settled) settle(dnd_settled);
         });
  }

  // A "(v)" answer holding true; anything else (no answer, another type) is false.
  static bool reply_is_true(GVariant* reply) {
    if (!reply) return false;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    const bool on = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    return on;
  }

  static void on_properties_changed(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*,
                                    GVariant* parameters, gpointer self) {
    auto* impl = static_cast<Impl*>(self);
    // Any program may send a signal naming the server's well-known name; only its owner speaks.
    if (!sender || impl->dnd_owner != sender) return;
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) return;
    const gchar* interface = nullptr;
    GVariant* changed = nullptr;
    const gchar** invalidated = nullptr;
    g_variant_get(parameters, "(&s@a{sv}^a&s)", &interface, &changed, &invalidated);
    for (const ServerFlag& flag : server_flags) {
      if (std::strcmp(interface, flag.interface) != 0) continue;
      gboolean on = FALSE;
      if (g_variant_lookup(changed, flag.name, "b", &on)) {
        // Any read of it still in flight is older than this.
        ++(impl->*flag.changes);
        impl->signals.*flag.signal = on;
        impl->update();
      } else if (invalidated && g_strv_contains(invalidated, flag.name)) {
        impl->read_server_flag(flag, std::make_shared<int>(1));
      }
    }
    g_variant_unref(changed);
    g_free(invalidated);
  }
};

BusyMonitor::Impl::~Impl() {
  if (first_look_limit) g_source_remove(first_look_limit);
  g_cancellable_cancel(cancel);
  g_object_unref(cancel);
  if (sound_retry) g_source_remove(sound_retry);
  drop_sound();
  if (sound_loop) pa_glib_mainloop_free(sound_loop);
  if (display) {
    gdk_window_remove_filter(nullptr, on_x_event, this);
    if (active && active_is_foreign) {
      gdk_x11_display_error_trap_push(display);
      XSelectInput(xdisplay, active, NoEventMask);
      gdk_x11_display_error_trap_pop_ignored(display);
    }
  }
  if (notification_settings) {
    g_signal_handlers_disconnect_by_data(notification_settings, this);
    g_object_unref(notification_settings);
  }
  if (server_watch) g_bus_unwatch_name(server_watch);
  if (xfconf_watch) g_bus_unwatch_name(xfconf_watch);
  for (const auto& watch : inhibit_watches) {
    if (watch->name_watch) g_bus_unwatch_name(watch->name_watch);
    for (const guint signal : watch->signals) {
      if (signal && bus) g_dbus_connection_signal_unsubscribe(bus, signal);
    }
  }
  if (bus) {
    if (properties_signal) g_dbus_connection_signal_unsubscribe(bus, properties_signal);
    if (xfconf_signal) g_dbus_connection_signal_unsubscribe(bus, xfconf_signal);
    g_object_unref(bus);
    bus = nullptr;
  }
}

BusyMonitor::BusyMonitor(EventSink& events) : impl_(std::make_unique<Impl>(events)) {
  impl_->start_sound();
  impl_->start_fullscreen();
  impl_->start_do_not_disturb();
}

BusyMonitor::~BusyMonitor() = default;

nlohmann::json BusyMonitor::state() const { return impl_->sent; }

void BusyMonitor::when_ready(std::function<void(nlohmann::json)> done) { impl_->when_ready(std::move(done)); }

}  // namespace limberly
