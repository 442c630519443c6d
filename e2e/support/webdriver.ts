// A small W3C WebDriver client: just the commands the desktop tests use.

export class WebDriverError extends Error {
  constructor(
    readonly error: string,
    message: string,
  ) {
    super(`${error}: ${message}`);
  }
}

export class WebDriverSession {
  constructor(
    readonly base: string,
    readonly id: string,
  ) {}

  static async create(base: string, capabilities: Record<string, unknown> = {}): Promise<WebDriverSession> {
    const value = await call<{ sessionId: string }>(base, 'POST', '/session', {
      capabilities: { alwaysMatch: capabilities },
    });
    return new WebDriverSession(base, value.sessionId);
  }

  private send<T>(method: string, path: string, body?: unknown): Promise<T> {
    return call<T>(this.base, method, `/session/${this.id}${path}`, body);
  }

  url(): Promise<string> {
    return this.send('GET', '/url');
  }
  navigate(url: string): Promise<null> {
    return this.send('POST', '/url', { url });
  }
  setTimeouts(timeouts: { script?: number; pageLoad?: number; implicit?: number }): Promise<null> {
    return this.send('POST', '/timeouts', timeouts);
  }
  /** Runs a function body in the page; `arguments` holds args. */
  execute<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.send('POST', '/execute/sync', { script, args });
  }
  /** Runs a function body whose last argument is the callback that delivers the result. */
  executeAsync<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.send('POST', '/execute/async', { script, args });
  }
  windowRect(): Promise<{ x: number; y: number; width: number; height: number }> {
    return this.send('GET', '/window/rect');
  }
  setWindowRect(rect: { width?: number; height?: number; x?: number; y?: number }) {
    return this.send<{ x: number; y: number; width: number; height: number }>('POST', '/window/rect', rect);
  }
  async screenshot(): Promise<Buffer> {
    return Buffer.from(await this.send<string>('GET', '/screenshot'), 'base64');
  }
  closeWindow(): Promise<unknown> {
    return this.send('DELETE', '/window');
  }
  delete(): Promise<unknown> {
    return call(this.base, 'DELETE', `/session/${this.id}`);
  }
}

async function call<T>(base: string, method: string, path: string, body?: unknown): Promise<T> {
  // A driver whose browser is stuck must fail the test, not hang it.
  const init: RequestInit = {
    method,
    headers: { 'content-type': 'application/json' },
    signal: AbortSignal.timeout(60000),
  };
  if (body !== undefined) init.body = JSON.stringify(body);
  const response = await fetch(`${base}${path}`, init);
  const payload = (await response.json()) as { value: T & { error?: string; message?: string } };
  if (!response.ok) {
    throw new WebDriverError(payload.value?.error ?? String(response.status), payload.value?.message ?? '');
  }
  return payload.value;
}
