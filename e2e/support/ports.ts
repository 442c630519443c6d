import { createServer } from 'node:net';

function canListen(port: number): Promise<boolean> {
  return new Promise((resolve) => {
    const server = createServer();
    server.once('error', () => resolve(false));
    server.listen(port, '127.0.0.1', () => server.close(() => resolve(true)));
  });
}

// Ports are chosen below the kernel's ephemeral range (32768 and up), so no outgoing
// connection's local port can take one between choosing it and the program listening on it,
// and never handed out twice by this process: a host is given its inspector port before it
// listens there, and the driver's port is chosen in that gap.
const FIRST = 20000;
const LAST = 32000;
const handedOut = new Set<number>();
let next = FIRST + ((process.pid * 97) % (LAST - FIRST));

/** A port on 127.0.0.1 that nothing listens on right now and that this process has not handed out. */
export async function freePort(): Promise<number> {
  for (let tried = 0; tried < LAST - FIRST; tried++) {
    const port = next;
    next = next + 1 >= LAST ? FIRST : next + 1;
    if (handedOut.has(port)) continue;
    if (await canListen(port)) {
      handedOut.add(port);
      return port;
    }
  }
  throw new Error(`no free port between ${FIRST} and ${LAST}`);
}

export const repoRoot = new URL('../../', import.meta.url);
export const artifactsDir = (tier: string) => new URL(`artifacts/${tier}/`, repoRoot);
