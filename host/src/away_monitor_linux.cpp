// The away monitor on Linux: login1 on the system bus for sleep and the session lock, the screen
// savers and GNOME's idle monitor on the session bus, and on plain X11 the X server's IDLETIME
// counter (alarms of the Sync extension; its screen saver extension, polled, where Sync is
// missing) where nothing else tells idleness. Which signals a session gives is found out at start, by
// asking; every call is asynchronous with a timeout, and a signal is believed only from the
// current owner of the name it claims to come from.
#include <X11/Xlib.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/extensions/sync.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "away_monitor.hpp"
#include "away_tracker.hpp"

namespace limberly {
namespace {

constexpr int call_timeout_ms = 3000;
// How long the monitor's own signals get for their first look (the session found and its lock
// read, the idle monitor asked) before an absence carried over that none of them backs is over.
constexpr guint carried_settle_ms = 5000;

constexpr const char* login1_name = "org.freedesktop.login1";
constexpr const char* login1_path = "/org/freedesktop/login1";
constexpr const char* login1_manager = "org.freedesktop.login1.Manager";
constexpr const char* login1_session = "org.freedesktop.login1.Session";
constexpr const char* mutter_name = "org.gnome.Mutter.IdleMonitor";
constexpr const char* mutter_path = "/org/gnome/Mutter/IdleMonitor/Core";
constexpr const char* mutter_interface = "org.gnome.Mutter.IdleMonitor";
constexpr const char* freedesktop_saver = "org.freedesktop.ScreenSaver";

std::int64_t wall_ms() { return g_get_real_time() / 1000; }

// One asynchronous call; `done` gets the reply, or null when there was none (an error, a timeout,
// nobody owning the name).
using CallDone = std::function<void(GVariant* reply)>;

void call(GDBusConnection* bus, const char* name, const char* path, const char* interface, const char* method,
          GVariant* parameters, const GVariantType* reply_type, CallDone done) {
  g_dbus_connection_call(
      bus, name, path, interface, method, parameters, reply_type, G_DBUS_CALL_FLAGS_NO_AUTO_START, call_timeout_ms,
      nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<CallDone> finish(static_cast<CallDone*>(data));
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr);
        (*finish)(reply);
        if (reply) g_variant_unref(reply);
      },
      new CallDone(std::move(done)));
}

using SignalHandler = std::function<void(const gchar* sender, const gchar* path, GVariant* parameters)>;

void subscribe(GDBusConnection* bus, const char* sender, const char* interface, const char* member, const char* path,
               const char* arg0, SignalHandler handler) {
  g_dbus_connection_signal_subscribe(
      bus, sender, interface, member, path, arg0, G_DBUS_SIGNAL_FLAGS_NONE,
      [](GDBusConnection*, const gchar* from, const gchar* at, const gchar*, const gchar*, GVariant* parameters,
         gpointer data) { (*static_cast<SignalHandler*>(data))(from, at, parameters); },
      new SignalHandler(std::move(handler)), [](gpointer data) { delete static_cast<SignalHandler*>(data); });
}

// Calls `changed` with the unique name of the name's owner whenever it changes, null while unowned.
using OwnerHandler = std::function<void(const gchar* owner)>;

void watch_owner(GDBusConnection* bus, const char* name, OwnerHandler changed) {
  g_bus_watch_name_on_connection(
      bus, name, G_BUS_NAME_WATCHER_FLAGS_NONE,
      [](GDBusConnection*, const gchar*, const gchar* owner, gpointer data) {
        (*static_cast<OwnerHandler*>(data))(owner);
      },
      [](GDBusConnection*, const gchar*, gpointer data) { (*static_cast<OwnerHandler*>(data))(nullptr); },
      new OwnerHandler(std::move(changed)), [](gpointer data) { delete static_cast<OwnerHandler*>(data); });
}

struct ScreenSaver {
  const char* name;
  const char* path;
  AwaySignal signal;
};

constexpr ScreenSaver screen_savers[] = {
    {freedesktop_saver, "/org/freedesktop/ScreenSaver", AwaySignal::freedesktop_screensaver},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", AwaySignal::gnome_screensaver},
};

class LinuxAwayMonitor final : public AwayMonitor {
 public:
  LinuxAwayMonitor(EventSink& events, GDBusConnection* session, std::int64_t idle_threshold_ms, X11Events* x11)
      : events_(events), session_(session), threshold_(idle_threshold_ms), x11_(x11) {
    if (session_) {
      g_object_ref(session_);
      for (const ScreenSaver& saver : screen_savers) watch_screen_saver(saver);
    }
    g_bus_get(
        G_BUS_TYPE_SYSTEM, nullptr,
        [](GObject*, GAsyncResult* result, gpointer self) {
          GError* error = nullptr;
          GDBusConnection* bus = g_bus_get_finish(result, &error);
          static_cast<LinuxAwayMonitor*>(self)->system_bus_ready(bus, error);
          if (error) g_error_free(error);
        },
        this);
    if (threshold_ > 0) probe_mutter();
  }

  void carry(std::int64_t since) override {
    change(AwaySignal::carried, true, since);
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, carried_settle_ms,
        [](gpointer self) -> gboolean {
          auto* monitor = static_cast<LinuxAwayMonitor*>(self);
          if (auto heard = monitor->tracker_.settle_carried(wall_ms())) monitor->events_.emit("away", away_payload(*heard));
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
  }

  void carry_return(std::int64_t since, std::int64_t at) override { carried_return_ = AwayChange{false, since, at}; }
  bool return_pending() const override { return carried_return_.has_value(); }

  nlohmann::json state() const override {
    nlohmann::json answer = tracker_.state();
    // Told once, to the page that starts after the hand-over, unless the user left again since.
    if (carried_return_ && !tracker_.away()) answer = away_payload(*carried_return_);
    carried_return_.reset();
    nlohmann::json watching = nlohmann::json::array();
    if (!login1_owner_.empty()) watching.insert(watching.end(), {"sleep", "lock"});
    for (std::size_t i = 0; i < std::size(screen_savers); ++i) {
      if (!saver_owners_[i].empty()) watching.push_back(std::string("screensaver:") + screen_savers[i].name);
    }
    if (!idle_source_.empty()) watching.push_back("idle:" + idle_source_);
    answer["watching"] = std::move(watching);
    return answer;
  }

 private:
  // A signal began (`moment` is when) or ended (`moment` is when the user was back).
  void change(AwaySignal signal, bool on, std::int64_t moment) {
    if (auto heard = tracker_.set(signal, on, moment, moment)) {
      carried_return_.reset();  // newer than anything handed over
      events_.emit("away", away_payload(*heard));
    }
  }

  // Sleep and the session lock.

  void system_bus_ready(GDBusConnection* bus, const GError* error) {
    if (!bus) {
      std::fprintf(stderr, "limberly: time away: no system bus (%s); sleep and the session lock are not watched\n",
                   error ? error->message : "unknown error");
      return;
    }
    system_ = bus;
    subscribe(system_, login1_name, login1_manager, "PrepareForSleep", login1_path, nullptr,
              [this](const gchar* sender, const gchar*, GVariant* parameters) {
                if (!from(login1_owner_, sender) || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) return;
                gboolean sleeping = FALSE;
                g_variant_get(parameters, "(b)", &sleeping);
                change(AwaySignal::sleep, sleeping, wall_ms());
                // The moment is taken: the machine may go to sleep now, and hold us again next time.
                if (sleeping) release_sleep_delay();
                else take_sleep_delay();
              });
    for (const char* member : {"Lock", "Unlock"}) {
      subscribe(system_, login1_name, login1_session, member, nullptr, nullptr,
                [this, lock = member[0] == 'L'](const gchar* sender, const gchar* path, GVariant*) {
                  if (from(login1_owner_, sender) && path == session_path_) change(AwaySignal::session_lock, lock, wall_ms());
                });
    }
    subscribe(system_, login1_name, "org.freedesktop.DBus.Properties", "PropertiesChanged", nullptr, login1_session,
              [this](const gchar* sender, const gchar* path, GVariant* parameters) {
                if (!from(login1_owner_, sender) || path != session_path_) return;
                if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(sa{sv}as)"))) return;
                GVariant* changed = g_variant_get_child_value(parameters, 1);
                gboolean locked = FALSE;
                if (g_variant_lookup(changed, "LockedHint", "b", &locked)) {
                  change(AwaySignal::session_lock, locked, wall_ms());
                } else {
                  GVariant* invalidated = g_variant_get_child_value(parameters, 2);
                  const gchar** names = g_variant_get_strv(invalidated, nullptr);
                  for (const gchar** name = names; name && *name; ++name) {
                    if (g_strcmp0(*name, "LockedHint") == 0) read_locked_hint();
                  }
                  g_free(names);
                  g_variant_unref(invalidated);
                }
                g_variant_unref(changed);
              });
    watch_owner(system_, login1_name, [this](const gchar* owner) {
      login1_owner_ = owner ? owner : "";
      session_path_.clear();
      if (!owner) {
        if (!said_no_login1_) {
          said_no_login1_ = true;
          std::fprintf(stderr, "limberly: time away: no login1 on the system bus; sleep and the session lock are not watched\n");
        }
        change(AwaySignal::sleep, false, wall_ms());
        change(AwaySignal::session_lock, false, wall_ms());
        release_sleep_delay();
        return;
      }
      find_session();
      take_sleep_delay();
    });
  }

  // Without a delay lock the machine can sleep before the program has read PrepareForSleep, and
  // would then learn of the sleep only on waking, with the wrong moment; logind waits for the
  // lock's release (a few seconds at most) before it suspends.
  void take_sleep_delay() {
    if (sleep_delay_fd_ >= 0 || taking_sleep_delay_ || login1_owner_.empty()) return;
    taking_sleep_delay_ = true;
    g_dbus_connection_call_with_unix_fd_list(
        system_, login1_name, login1_path, login1_manager, "Inhibit",
        g_variant_new("(ssss)", "sleep", "Limberly", "Noting when the computer went to sleep", "delay"),
        G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, call_timeout_ms, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          auto* self = static_cast<LinuxAwayMonitor*>(data);
          self->taking_sleep_delay_ = false;
          GUnixFDList* fds = nullptr;
          GVariant* reply =
              g_dbus_connection_call_with_unix_fd_list_finish(G_DBUS_CONNECTION(source), &fds, result, nullptr);
          gint32 index = -1;
          if (reply) g_variant_get(reply, "(h)", &index);
          const int fd = reply && fds ? g_unix_fd_list_get(fds, index, nullptr) : -1;
          if (fd >= 0) {
            // Taken while logind went away, or twice: nobody must be held by a stale lock.
            if (self->sleep_delay_fd_ >= 0 || self->login1_owner_.empty()) close(fd);
            else self->sleep_delay_fd_ = fd;
          }
          if (fds) g_object_unref(fds);
          if (reply) g_variant_unref(reply);
        },
        this);
  }

  void release_sleep_delay() {
    if (sleep_delay_fd_ < 0) return;
    close(sleep_delay_fd_);
    sleep_delay_fd_ = -1;
  }

  // The session this program runs in: the one the session manager named, or the one of this process.
  void find_session() {
    const char* id = std::getenv("XDG_SESSION_ID");
    const bool named = id && *id;
    const std::string owner = login1_owner_;
    call(system_, login1_name, login1_path, login1_manager, named ? "GetSession" : "GetSessionByPID",
         named ? g_variant_new("(s)", id) : g_variant_new("(u)", static_cast<guint32>(getpid())),
         G_VARIANT_TYPE("(o)"), [this, owner](GVariant* reply) {
           if (!reply || owner != login1_owner_) return;
           const gchar* path = nullptr;
           g_variant_get(reply, "(&o)", &path);
           session_path_ = path;
           read_locked_hint();
         });
  }

  void read_locked_hint() {
    if (session_path_.empty()) return;
    const std::string path = session_path_;
    call(system_, login1_name, path.c_str(), "org.freedesktop.DBus.Properties", "Get",
         g_variant_new("(ss)", login1_session, "LockedHint"), G_VARIANT_TYPE("(v)"), [this, path](GVariant* reply) {
           if (!reply || path != session_path_) return;
           GVariant* value = nullptr;
           g_variant_get(reply, "(v)", &value);
           if (g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN)) {
             change(AwaySignal::session_lock, g_variant_get_boolean(value), wall_ms());
           }
           g_variant_unref(value);
         });
  }

  // Screen savers.

  void watch_screen_saver(const ScreenSaver& saver) {
    const std::size_t index = static_cast<std::size_t>(&saver - screen_savers);
    subscribe(session_, saver.name, saver.name, "ActiveChanged", nullptr, nullptr,
              [this, index, signal = saver.signal](const gchar* sender, const gchar*, GVariant* parameters) {
                if (!from(saver_owners_[index], sender) || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)"))) return;
                gboolean active = FALSE;
                g_variant_get(parameters, "(b)", &active);
                change(signal, active, wall_ms());
              });
    watch_owner(session_, saver.name, [this, index, saver](const gchar* owner) {
      saver_owners_[index] = owner ? owner : "";
      if (!owner) return change(saver.signal, false, wall_ms());
      const std::string asked = saver_owners_[index];
      call(session_, saver.name, saver.path, saver.name, "GetActive", nullptr, G_VARIANT_TYPE("(b)"),
           [this, index, asked, signal = saver.signal](GVariant* reply) {
             if (!reply || asked != saver_owners_[index]) return;
             gboolean active = FALSE;
             g_variant_get(reply, "(b)", &active);
             change(signal, active, wall_ms());
           });
    });
  }

  // Idleness: GNOME's idle monitor sends watches; the others are read now and then.

  void probe_mutter() {
    if (!session_) return probe_x11();
    call(session_, mutter_name, mutter_path, mutter_interface, "GetIdletime", nullptr, G_VARIANT_TYPE("(t)"),
         [this](GVariant* reply) {
           if (!reply) return probe_freedesktop_idle();
           idle_source_ = "mutter";
           subscribe(session_, mutter_name, mutter_interface, "WatchFired", mutter_path, nullptr,
                     [this](const gchar* sender, const gchar*, GVariant* parameters) {
                       if (!from(mutter_owner_, sender) || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(u)"))) return;
                       guint32 id = 0;
                       g_variant_get(parameters, "(u)", &id);
                       mutter_fired(id);
                     });
           // Its watches live in the idle monitor: a restarted one is asked again.
           watch_owner(session_, mutter_name, [this](const gchar* owner) {
             mutter_owner_ = owner ? owner : "";
             idle_watch_ = active_watch_ = 0;
             if (!owner) return change(AwaySignal::idle, false, wall_ms());
             add_mutter_watches();
           });
         });
  }

  void add_mutter_watches() {
    const std::string owner = mutter_owner_;
    call(session_, mutter_name, mutter_path, mutter_interface, "AddIdleWatch",
         g_variant_new("(t)", static_cast<guint64>(threshold_)), G_VARIANT_TYPE("(u)"), [this, owner](GVariant* reply) {
           if (!reply || owner != mutter_owner_) return;
           g_variant_get(reply, "(u)", &idle_watch_);
           // Already idle long enough when the program started: away since the last input.
           call(session_, mutter_name, mutter_path, mutter_interface, "GetIdletime", nullptr, G_VARIANT_TYPE("(t)"),
                [this, owner](GVariant* idle) {
                  if (!idle || owner != mutter_owner_) return;
                  guint64 ms = 0;
                  g_variant_get(idle, "(t)", &ms);
                  if (static_cast<std::int64_t>(ms) >= threshold_ && !active_watch_) {
                    change(AwaySignal::idle, true, wall_ms() - static_cast<std::int64_t>(ms));
                    add_active_watch();
                  }
                });
         });
  }

  void add_active_watch() {
    const std::string owner = mutter_owner_;
    call(session_, mutter_name, mutter_path, mutter_interface, "AddUserActiveWatch", nullptr, G_VARIANT_TYPE("(u)"),
         [this, owner](GVariant* reply) {
           if (reply && owner == mutter_owner_) g_variant_get(reply, "(u)", &active_watch_);
         });
  }

  void mutter_fired(guint32 id) {
    if (id == 0) return;
    if (id == idle_watch_ && !active_watch_) {
      change(AwaySignal::idle, true, wall_ms() - threshold_);
      add_active_watch();
    } else if (id == active_watch_) {
      active_watch_ = 0;  // a user-active watch fires once
      change(AwaySignal::idle, false, wall_ms());
    }
  }

  // KDE answers the idle time in milliseconds; GNOME refuses the call, so it was tried first.
  void probe_freedesktop_idle() {
    call(session_, freedesktop_saver, "/org/freedesktop/ScreenSaver", freedesktop_saver, "GetSessionIdleTime", nullptr,
         G_VARIANT_TYPE("(u)"), [this](GVariant* reply) {
           if (!reply) return probe_x11();
           idle_source_ = "screensaver";
           read_idle_ = [this](std::function<void(std::optional<std::int64_t>)> got) {
             call(session_, freedesktop_saver, "/org/freedesktop/ScreenSaver", freedesktop_saver, "GetSessionIdleTime",
                  nullptr, G_VARIANT_TYPE("(u)"), [got](GVariant* idle) {
                    guint32 ms = 0;
                    if (idle) g_variant_get(idle, "(u)", &ms);
                    got(idle ? std::optional<std::int64_t>(ms) : std::nullopt);
                  });
           };
           poll_idle();
         });
  }

  void probe_x11() {
    int event_base = 0;
    int error_base = 0;
    if (x11_ && watch_x11_idle_counter()) return;
    if (x11_ && XScreenSaverQueryExtension(x11_->display(), &event_base, &error_base)) {
      idle_source_ = "x11";
      x11_info_ = XScreenSaverAllocInfo();
      // A round trip to the X server the main loop talks to anyway; it answers at once.
      read_idle_ = [this](std::function<void(std::optional<std::int64_t>)> got) {
        Display* x = x11_->display();
        if (x11_info_ && XScreenSaverQueryInfo(x, DefaultRootWindow(x), x11_info_)) {
          got(static_cast<std::int64_t>(x11_info_->idle));
        } else {
          got(std::nullopt);
        }
      };
      return poll_idle();
    }
    std::fprintf(stderr,
                 "limberly: time away: this desktop tells no idle time (no GNOME idle monitor, no "
                 "org.freedesktop.ScreenSaver idle time, no X screen saver extension); idleness is not watched\n");
  }

  // The X server's IDLETIME counter, with two alarms it raises itself: one as idleness passes the
  // threshold, one at the first input after it. Nothing wakes the program in between, however
  // long the user is away.
  bool watch_x11_idle_counter() {
    Display* x = x11_->display();
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (!XSyncQueryExtension(x, &sync_event_base_, &error_base) || !XSyncInitialize(x, &major, &minor)) return false;
    int count = 0;
    XSyncSystemCounter* counters = XSyncListSystemCounters(x, &count);
    XSyncCounter idle = None;
    for (int i = 0; counters && i < count; ++i) {
      if (std::strcmp(counters[i].name, "IDLETIME") == 0) idle = counters[i].counter;
    }
    if (counters) XSyncFreeSystemCounterList(counters);
    if (idle == None) return false;

    XSyncValue threshold;
    XSyncIntsToValue(&threshold, static_cast<unsigned int>(threshold_ & 0xFFFFFFFF), static_cast<int>(threshold_ >> 32));
    XSyncValue no_step;
    XSyncIntToValue(&no_step, 0);
    XSyncAlarmAttributes alarm{};
    alarm.trigger.counter = idle;
    alarm.trigger.value_type = XSyncAbsolute;
    alarm.trigger.wait_value = threshold;
    alarm.delta = no_step;
    alarm.events = True;
    const unsigned long mask = XSyncCACounter | XSyncCAValueType | XSyncCAValue | XSyncCATestType | XSyncCADelta | XSyncCAEvents;
    // Idle from below the threshold to at or past it: away. From at or past it to below: back.
    alarm.trigger.test_type = XSyncPositiveTransition;
    away_alarm_ = XSyncCreateAlarm(x, mask, &alarm);
    alarm.trigger.test_type = XSyncNegativeTransition;
    back_alarm_ = XSyncCreateAlarm(x, mask, &alarm);
    if (away_alarm_ == None || back_alarm_ == None) return false;
    x11_->listen([this](const XEvent& event) { return on_x_event(event); });
    idle_source_ = "x11";
    // Already idle long enough at the start: no transition comes, so the counter is read once.
    XSyncValue now;
    if (XSyncQueryCounter(x, idle, &now)) {
      const std::int64_t idle_ms = (static_cast<std::int64_t>(XSyncValueHigh32(now)) << 32) | XSyncValueLow32(now);
      if (idle_ms >= threshold_) change(AwaySignal::idle, true, wall_ms() - idle_ms);
    }
    XFlush(x);
    return true;
  }

  bool on_x_event(const XEvent& event) {
    if (event.type != sync_event_base_ + XSyncAlarmNotify) return false;
    const auto* alarm = reinterpret_cast<const XSyncAlarmNotifyEvent*>(&event);
    const std::int64_t idle_ms =
        (static_cast<std::int64_t>(XSyncValueHigh32(alarm->counter_value)) << 32) | XSyncValueLow32(alarm->counter_value);
    if (alarm->alarm == away_alarm_) {
      change(AwaySignal::idle, true, wall_ms() - idle_ms);  // away since the last input
    } else if (alarm->alarm == back_alarm_) {
      change(AwaySignal::idle, false, wall_ms());
    } else {
      return false;
    }
    return true;
  }

  void poll_idle() {
    poll_source_ = 0;
    read_idle_([this](std::optional<std::int64_t> idle) {
      if (!idle) return schedule_poll(threshold_);
      const bool away = *idle >= threshold_;
      // Away since the last input; back at the input that ended it. Only a change is told: each
      // reading puts the last input a millisecond or so elsewhere.
      if (away != polled_away_) change(AwaySignal::idle, away, wall_ms() - *idle);
      polled_away_ = away;
      schedule_poll(next_idle_poll_ms(*idle, threshold_, away));
    });
  }

  void schedule_poll(std::int64_t ms) {
    poll_source_ = g_timeout_add_full(
        G_PRIORITY_DEFAULT_IDLE, static_cast<guint>(ms),
        [](gpointer self) -> gboolean {
          static_cast<LinuxAwayMonitor*>(self)->poll_idle();
          return G_SOURCE_REMOVE;
        },
        this, nullptr);
  }

  // Whether a signal comes from the name's current owner; anyone else on the bus could send one.
  static bool from(const std::string& owner, const gchar* sender) {
    return !owner.empty() && sender && owner == sender;
  }

  EventSink& events_;
  GDBusConnection* session_ = nullptr;
  GDBusConnection* system_ = nullptr;
  const std::int64_t threshold_;
  X11Events* x11_ = nullptr;
  AwayTracker tracker_;
  mutable std::optional<AwayChange> carried_return_;
  std::string login1_owner_;
  std::string session_path_;
  bool said_no_login1_ = false;
  int sleep_delay_fd_ = -1;
  bool taking_sleep_delay_ = false;
  std::string saver_owners_[std::size(screen_savers)];
  std::string idle_source_;
  std::string mutter_owner_;
  guint32 idle_watch_ = 0;
  guint32 active_watch_ = 0;
  std::function<void(std::function<void(std::optional<std::int64_t>)>)> read_idle_;
  XScreenSaverInfo* x11_info_ = nullptr;
  int sync_event_base_ = 0;
  XSyncAlarm away_alarm_ = None;
  XSyncAlarm back_alarm_ = None;
  bool polled_away_ = false;
  guint poll_source_ = 0;
};

}  // namespace

AwayMonitor* start_away_monitor(EventSink& events, GDBusConnection* session, std::int64_t idle_threshold_ms,
                                X11Events* x11) {
  return new LinuxAwayMonitor(events, session, idle_threshold_ms, x11);
}

}  // namespace limberly
