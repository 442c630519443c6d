/*
 * Builds the script that gives the page its bridge object, and makes the random token the two
 * sides share. In the page, invoke posts a JSON envelope with the token and settles its promise by
 * the answer's "ok", while deliver carries host events the other way, to the functions registered
 * through listen. The token put into the script must be the one parse_envelope is given, or the
 * page's calls are refused. In a subframe, or where WebKit offers no such handler, the script
 * defines nothing.
 */
#include "bridge_script.hpp"

#include <random>

namespace limberly {
namespace {

// Frozen at injection: a page script that later replaces JSON or the handler cannot see the
// token or intercept answers. The envelope has no prototype, so nothing a page script puts on
// Object.prototype (a toJSON, a setter) is ever called with it.
constexpr std::string_view script_template = R"JS((() => {
  'use strict';
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.limberly;
  if (!handler || window.top !== window) return;
  const post = handler.postMessage.bind(handler);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const create = Object.create;
  const token = '@TOKEN@';
  const callbacks = new Map();
  // Host events by name: each listener is its own entry, so one that throws spares the rest.
  const listeners = new Map();
  let nextCall = 1;
  let nextCallback = 1;
  const bridge = {
    invoke(cmd, args, options) {
      const id = nextCall++;
      let envelope;
      try {
        const message = create(null);
        message.id = id;
        message.cmd = cmd;
        message.args = args === undefined ? {} : args;
        message.token = token;
        envelope = stringify(message);
      } catch (error) {
        return Promise.reject(new Error('arguments of ' + cmd + ' are not JSON: ' + error.message));
      }
      return post(envelope).then((text) => {
        const answer = parse(text);
        if (answer.ok) return answer.result;
        throw new Error(answer.error);
      });
    },
    transformCallback(callback, once) {
      const id = nextCallback++;
      callbacks.set(id, { callback, once: once === true });
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
    listen(name, listener) {
      if (typeof name !== 'string' || typeof listener !== 'function') throw new TypeError('listen(name, function)');
      const entry = { listener };
      if (!listeners.has(name)) listeners.set(name, new Set());
      listeners.get(name).add(entry);
      return () => { const set = listeners.get(name); if (set) set.delete(entry); };
    },
    // Called only by the host, with the token; anything else calling it is ignored.
    deliver(secret, name, payload) {
      if (secret !== token) return;
      const set = listeners.get(name);
      if (!set) return;
      for (const entry of Array.from(set)) {
        try {
          entry.listener(payload);
        } catch (error) {
          console.error('listener of host event ' + name + ' failed', error);
        }
      }
    },
  };
  Object.defineProperty(window, '__LIMBERLY_BRIDGE__', {
    value: Object.freeze(bridge),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
)JS";

}  // namespace

// The token is pasted unescaped into a single-quoted JavaScript string, so it must hold no quote,
// backslash or line break; the hex digits of make_bridge_token meet this.
std::string bridge_script(std::string_view token) {
  std::string script(script_template);
  const std::string_view marker = "@TOKEN@";
  // Replaces the first marker, which is the only one in the template. Were it renamed there alone,
  // find would return npos and replace would throw std::out_of_range.
  script.replace(script.find(marker), marker.size(), token);
  return script;
}

std::string make_bridge_token() {
  std::random_device entropy;  // the kernel's random source on Linux
  static constexpr char digits[] = "0123456789abcdef";
  std::string token;
  // Each digit carries 4 bits, so 32 of them give 128. The generator's range is a multiple of 16,
  // so the remainder favours no digit, and it stays below index 16, where the array holds its
  // terminating zero.
  for (int i = 0; i < 32; ++i) token += digits[entropy() % 16];
  return token;
}

}  // namespace limberly
