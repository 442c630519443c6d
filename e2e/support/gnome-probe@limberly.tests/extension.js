// Runs inside the test session's GNOME Shell and answers, on the session bus, what the shell has
// no public interface for: the message list and the banner as the shell holds them, where the
// pointer is, the windows from bottom to top, and a start of a program through the shell's own
// launch context (the way the dash starts one, with an activation token in its environment).
// Besides a clearing of the message list between tests, it reads and starts; it never shows,
// hides, clicks or focuses anything.
/* exported init */
const { Gio, GLib } = imports.gi;
const Main = imports.ui.main;
const MessageTray = imports.ui.messageTray;

const PROBE_XML = `<node>
  <interface name="org.limberly.tests.GnomeProbe">
    <method name="MessageList"><arg type="s" direction="out" name="json"/></method>
    <method name="ClearMessageList"/>
    <method name="Banner"><arg type="s" direction="out" name="json"/></method>
    <method name="Pointer"><arg type="i" direction="out"/><arg type="i" direction="out"/></method>
    <method name="Stacking"><arg type="s" direction="out" name="json"/></method>
    <method name="State"><arg type="s" direction="out" name="json"/></method>
    <method name="Launch">
      <arg type="as" direction="in" name="argv"/>
      <arg type="as" direction="in" name="env"/>
      <arg type="s" direction="out" name="json"/>
    </method>
  </interface>
</node>`;

const text = value => (value === null || value === undefined ? null : String(value));

class Probe {
  MessageList() {
    const sources = Main.messageTray.getSources();
    return JSON.stringify(sources.flatMap(source => source.notifications.map(n => ({
      source: text(source.title),
      title: text(n.title),
      body: text(n.bannerBodyText),
      urgency: n.urgency,
      resident: !!n.resident,
      actions: (n.actions ?? []).map(a => text(a.label)),
    }))));
  }

  // What the message list's "Clear" does: every notification dismissed.
  ClearMessageList() {
    for (const source of Main.messageTray.getSources()) {
      for (const notification of [...source.notifications])
        notification.destroy(MessageTray.NotificationDestroyedReason.DISMISSED);
    }
  }

  Banner() {
    const tray = Main.messageTray;
    const banner = tray._banner;
    if (!banner || !tray.visible)
      return 'null';
    const [x, y] = tray._bannerBin.get_transformed_position();
    const [width, height] = tray._bannerBin.get_transformed_size();
    const n = tray._notification;
    return JSON.stringify({
      title: text(n?.title), body: text(n?.bannerBodyText),
      x: Math.round(x), y: Math.round(y), width: Math.round(width), height: Math.round(height),
      // The banner slides in: only a settled one is where a click would land.
      settled: tray._notificationState === 2 /* SHOWN */,
    });
  }

  Pointer() {
    const [x, y] = global.get_pointer();
    return [x, y];
  }

  Stacking() {
    const windows = global.display.sort_windows_by_stacking(
      global.display.list_all_windows());
    return JSON.stringify(windows.map(w => ({
      id: String(w.get_id()), title: text(w.get_title()), wmClass: text(w.get_wm_class()),
      minimized: w.minimized, focus: w.has_focus(),
      demandsAttention: w.demands_attention, fullscreen: w.is_fullscreen(),
    })));
  }

  State() {
    return JSON.stringify({
      overview: Main.overview.visible,
      startingUp: Main.layoutManager._startingUp,
    });
  }

  // Resolves once the program has ended, with its exit status and the token it was given.
  async LaunchAsync([argv, env], invocation) {
    try {
      const info = Gio.AppInfo.create_from_commandline(argv[0], null,
        Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION);
      // The dash launches with the time of the click that asked for it; a call from a test has
      // no event, so it takes the shell's clock now, as a click at this moment would.
      const context = global.create_app_launch_context(global.display.get_current_time_roundtrip(), -1);
      const token = context.get_startup_notify_id(info, []);
      const launcher = new Gio.SubprocessLauncher({ flags: Gio.SubprocessFlags.NONE });
      for (const pair of env) {
        const at = pair.indexOf('=');
        launcher.setenv(pair.slice(0, at), pair.slice(at + 1), true);
      }
      // What a launcher gives the program it starts: GLib's older name and Wayland's; a caller
      // that passes DESKTOP_STARTUP_ID empty gets Wayland's alone, as newer launchers give.
      if (env.includes('DESKTOP_STARTUP_ID=')) launcher.unsetenv('DESKTOP_STARTUP_ID');
      else launcher.setenv('DESKTOP_STARTUP_ID', token, true);
      launcher.setenv('XDG_ACTIVATION_TOKEN', token, true);
      const child = launcher.spawnv(argv);
      await new Promise((resolve, reject) => child.wait_async(null, (p, result) => {
        try {
          resolve(p.wait_finish(result));
        } catch (e) {
          reject(e);
        }
      }));
      invocation.return_value(new GLib.Variant('(s)', [JSON.stringify({
        token, status: child.get_if_exited() ? child.get_exit_status() : -1,
      })]));
    } catch (e) {
      invocation.return_error_literal(Gio.DBusError, Gio.DBusError.FAILED, String(e));
    }
  }
}

class Extension {
  enable() {
    this._impl = Gio.DBusExportedObject.wrapJSObject(PROBE_XML, new Probe());
    this._impl.export(Gio.DBus.session, '/org/limberly/tests/GnomeProbe');
    this._name = Gio.DBus.session.own_name('org.limberly.tests.GnomeProbe',
      Gio.BusNameOwnerFlags.NONE, null, null);
  }

  disable() {
    Gio.DBus.session.unown_name(this._name);
    this._impl.unexport();
    this._impl = null;
  }
}

function init() {
  return new Extension();
}
