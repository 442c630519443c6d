// The tests' hand in the GNOME session (run with gjs on the session's bus): it owns a name the
// shell lets read its windows and take screenshots, holds one remote-desktop session for input,
// and asks the test probe inside the shell for what has no public interface. One request per
// line on stdin as JSON ({id, op, ...}), one answer per line on stdout ({id, ok, value|error}).
const { Gio, GLib } = imports.gi;

// The shell answers Introspect and Screenshot only to a few well-known names; this is one.
const TRUSTED_NAME = 'org.freedesktop.impl.portal.desktop.gnome';
const bus = Gio.DBus.session;
const loop = new GLib.MainLoop(null, false);

function call(name, path, iface, method, args, replyType, timeoutMs = 25000) {
  return new Promise((resolve, reject) => bus.call(name, path, iface, method, args,
    replyType ? new GLib.VariantType(replyType) : null, Gio.DBusCallFlags.NONE, timeoutMs, null,
    (conn, result) => {
      try {
        resolve(conn.call_finish(result).deepUnpack());
      } catch (e) {
        reject(e);
      }
    }));
}
const probe = (method, args = null, replyType = '(s)', timeoutMs) =>
  call('org.limberly.tests.GnomeProbe', '/org/limberly/tests/GnomeProbe',
    'org.limberly.tests.GnomeProbe', method, args, replyType, timeoutMs);

let remote = null;
async function remoteSession() {
  if (!remote) {
    const [path] = await call('org.gnome.Mutter.RemoteDesktop', '/org/gnome/Mutter/RemoteDesktop',
      'org.gnome.Mutter.RemoteDesktop', 'CreateSession', null, '(o)');
    await call('org.gnome.Mutter.RemoteDesktop', path, 'org.gnome.Mutter.RemoteDesktop.Session',
      'Start', null, null);
    remote = path;
  }
  return remote;
}
const input = async (method, args) => call('org.gnome.Mutter.RemoteDesktop', await remoteSession(),
  'org.gnome.Mutter.RemoteDesktop.Session', method, args, null);

// Absolute motion needs a screen-cast stream (and so PipeWire); relative motion needs none. The
// pointer is moved by the remaining distance until the shell reports it where it was sent; Mutter
// moves it on its input thread, so each step is awaited until the shell sees the pointer move.
const pointer = async () => (await probe('Pointer', null, '(ii)'));
const pause = ms => new Promise(resolve => GLib.timeout_add(GLib.PRIORITY_DEFAULT, ms, () => {
  resolve();
  return GLib.SOURCE_REMOVE;
}));
async function moveTo(x, y) {
  let [px, py] = await pointer();
  for (let step = 0; step < 20 && (px !== x || py !== y); step++) {
    await input('NotifyPointerMotionRelative', new GLib.Variant('(dd)', [x - px, y - py]));
    const [fromX, fromY] = [px, py];
    for (let wait = 0; wait < 100 && px === fromX && py === fromY; wait++) {
      await pause(10);
      [px, py] = await pointer();
    }
  }
  if (px !== x || py !== y)
    throw new Error(`the pointer never reached ${x},${y} (it is at ${px},${py})`);
}

const BTN_LEFT = 0x110;
const ops = {
  async windows() {
    const [windows] = await call('org.gnome.Shell', '/org/gnome/Shell/Introspect',
      'org.gnome.Shell.Introspect', 'GetWindows', null, '(a{ta{sv}})');
    return Object.entries(windows).map(([id, props]) => ({
      id,
      appId: props['app-id']?.unpack() ?? null,
      title: props['title']?.unpack() ?? null,
      wmClass: props['wm-class']?.unpack() ?? null,
      hasFocus: props['has-focus'].unpack(),
      hidden: props['is-hidden'].unpack(),
      width: props['width'].unpack(),
      height: props['height'].unpack(),
    }));
  },
  async screenshot({ file }) {
    const [ok, used] = await call('org.gnome.Shell.Screenshot', '/org/gnome/Shell/Screenshot',
      'org.gnome.Shell.Screenshot', 'Screenshot', new GLib.Variant('(bbs)', [false, false, file]), '(bs)');
    if (!ok)
      throw new Error(`the shell took no screenshot to ${file}`);
    return used;
  },
  async click({ x, y }) {
    await moveTo(x, y);
    await input('NotifyPointerButton', new GLib.Variant('(ib)', [BTN_LEFT, true]));
    await input('NotifyPointerButton', new GLib.Variant('(ib)', [BTN_LEFT, false]));
    return null;
  },
  async move({ x, y }) {
    await moveTo(x, y);
    return null;
  },
  async messageList() {
    return JSON.parse((await probe('MessageList'))[0]);
  },
  async clearMessageList() {
    await probe('ClearMessageList', null, null);
    return null;
  },
  async banner() {
    return JSON.parse((await probe('Banner'))[0]);
  },
  async stacking() {
    return JSON.parse((await probe('Stacking'))[0]);
  },
  async shellState() {
    return JSON.parse((await probe('State'))[0]);
  },
  async hideOverview() {
    await call('org.gnome.Shell', '/org/gnome/Shell', 'org.freedesktop.DBus.Properties', 'Set',
      new GLib.Variant('(ssv)', ['org.gnome.Shell', 'OverviewActive', new GLib.Variant('b', false)]), null);
    return null;
  },
  async launch({ argv, env }) {
    return JSON.parse((await probe('Launch', new GLib.Variant('(asas)', [argv, env]), '(s)', 120000))[0]);
  },
  async names() {
    const [names] = await call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
      'ListNames', null, '(as)');
    return names;
  },
};

const answer = reply => print(JSON.stringify(reply));
const stdin = new Gio.DataInputStream({ base_stream: new Gio.UnixInputStream({ fd: 0, close_fd: false }) });
function readNext() {
  stdin.read_line_async(GLib.PRIORITY_DEFAULT, null, (stream, result) => {
    const [line] = stream.read_line_finish_utf8(result);
    if (line === null) {
      loop.quit();
      return;
    }
    readNext();
    let request;
    try {
      request = JSON.parse(line);
    } catch (e) {
      answer({ id: null, ok: false, error: `not JSON: ${line}` });
      return;
    }
    const op = ops[request.op];
    if (!op) {
      answer({ id: request.id, ok: false, error: `unknown op ${request.op}` });
      return;
    }
    op(request).then(value => answer({ id: request.id, ok: true, value }),
      error => answer({ id: request.id, ok: false, error: String(error) }));
  });
}

Gio.bus_own_name_on_connection(bus, TRUSTED_NAME, Gio.BusNameOwnerFlags.DO_NOT_QUEUE,
  () => {
    answer({ id: 0, ok: true, value: 'ready' });
    readNext();
  },
  () => {
    answer({ id: 0, ok: false, error: `could not own ${TRUSTED_NAME}` });
    loop.quit();
  });
loop.run();
