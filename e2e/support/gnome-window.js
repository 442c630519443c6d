// Another program's window in the GNOME session (run with gjs): a GTK 3 application, as a video
// player or a document is, on Wayland. With --fullscreen it fills the screen. With --inhibit-idle
// it asks the session not to blank the screen while it shows, as players do: through GTK's own
// inhibit call, which goes to org.gnome.SessionManager, or with --inhibit-idle=screensaver through
// org.freedesktop.ScreenSaver, as browsers do. It says "ready" once its window has been mapped,
// "inhibited" once the session holds its inhibitor, "focused" and "unfocused" as the compositor
// activates its window and takes it back, and ends when its stdin closes.
imports.gi.versions.Gtk = '3.0';
imports.gi.versions.Gdk = '3.0';
const { Gdk, Gio, GLib, Gtk } = imports.gi;

const option = (name) => {
  const given = ARGV.find((arg) => arg === `--${name}` || arg.startsWith(`--${name}=`));
  if (given === undefined) return null;
  return given.includes('=') ? given.slice(given.indexOf('=') + 1) : '';
};
const title = option('title') ?? 'Another program';
const fullscreen = option('fullscreen') !== null;
const inhibitIdle = option('inhibit-idle');

const say = (line) => print(line);

function inhibit(app, window) {
  if (inhibitIdle === '') {
    say(app.inhibit(window, Gtk.ApplicationInhibitFlags.IDLE, `${title} is playing`) ? 'inhibited' : 'not inhibited');
    return;
  }
  // Held for as long as this connection lives.
  Gio.DBus.session.call(
    'org.freedesktop.ScreenSaver',
    '/org/freedesktop/ScreenSaver',
    'org.freedesktop.ScreenSaver',
    'Inhibit',
    new GLib.Variant('(ss)', [title, `${title} is playing`]),
    new GLib.VariantType('(u)'),
    Gio.DBusCallFlags.NONE,
    -1,
    null,
    (bus, result) => {
      try {
        bus.call_finish(result);
        say('inhibited');
      } catch (error) {
        say(`not inhibited: ${error.message}`);
      }
    },
  );
}

const app = new Gtk.Application({
  application_id: `org.limberly.tests.Window${GLib.random_int_range(0, 1 << 30)}`,
  flags: Gio.ApplicationFlags.NON_UNIQUE,
});
app.connect('activate', () => {
  const window = new Gtk.ApplicationWindow({ application: app, title, default_width: 640, default_height: 400 });
  window.add(new Gtk.Label({ label: title }));
  // The compositor's word (the toplevel's "activated" state), not the keyboard's.
  let focused = false;
  window.connect('window-state-event', () => {
    const now = (window.get_window().get_state() & Gdk.WindowState.FOCUSED) !== 0;
    if (now !== focused) say(now ? 'focused' : 'unfocused');
    focused = now;
    return false;
  });
  window.connect('map-event', () => {
    say('ready');
    if (inhibitIdle !== null) inhibit(app, window);
    return false;
  });
  if (fullscreen) window.fullscreen();
  window.show_all();
  const stdin = new Gio.DataInputStream({ base_stream: new Gio.UnixInputStream({ fd: 0, close_fd: false }) });
  stdin.read_line_async(GLib.PRIORITY_DEFAULT, null, () => app.quit());
});
app.run([]);
