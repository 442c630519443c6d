// Another program's window in the GNOME session (run with gjs): a GTK 3 application as a video
// player or a document is, on Wayland. With --fullscreen it fills the screen; with --inhibit-idle
// it asks the session not to blank the screen while it shows, as players do, through GTK's own
// inhibit call (which goes to org.gnome.SessionManager). It says "ready" once its window has been
// mapped, "inhibited" once the session holds its inhibitor, "focused" and "unfocused" as the
// keyboard focus comes and goes, and ends when its stdin closes.
imports.gi.versions.Gtk = '3.0';
imports.gi.versions.Gdk = '3.0';
const { Gdk, Gio, GLib, Gtk } = imports.gi;

const args = ARGV;
const title = args.find(a => a.startsWith('--title='))?.slice('--title='.length) ?? 'Another program';
const fullscreen = args.includes('--fullscreen');
const inhibitIdle = args.includes('--inhibit-idle');

const say = line => print(line);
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
    if (now !== focused)
      say(now ? 'focused' : 'unfocused');
    focused = now;
    return false;
  });
  window.connect('map-event', () => {
    say('ready');
    if (inhibitIdle) {
      const cookie = app.inhibit(window, Gtk.ApplicationInhibitFlags.IDLE, `${title} is playing`);
      say(cookie ? 'inhibited' : 'not inhibited');
    }
    return false;
  });
  if (fullscreen)
    window.fullscreen();
  window.show_all();
  const stdin = new Gio.DataInputStream({ base_stream: new Gio.UnixInputStream({ fd: 0, close_fd: false }) });
  stdin.read_line_async(GLib.PRIORITY_DEFAULT, null, () => app.quit());
});
app.run([]);
