// Headless Chromium driven over its DevTools pipe (--remote-debugging-pipe): commands go out on
// the child's descriptor 3 and answers and events come back on descriptor 4, each message JSON
// ended by a NUL byte. Nothing beyond Node and Debian's chromium is needed.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export class Chromium {
  static async launch({width = 800, height = 600} = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'carvix-chromium-'));
    const program = process.env.CHROMIUM || 'chromium';
    const child = spawn(program, [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`, '--remote-debugging-pipe',
      'about:blank',
    ], {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Chromium(child, profile);
    const {targetInfos} = await browser.send('Target.getTargets');
    let page = targetInfos.find(t => t.type === 'page');
    if (!page) page = {targetId: (await browser.send('Target.createTarget', {url: 'about:blank'})).targetId};
    browser.session = (await browser.send('Target.attachToTarget', {targetId: page.targetId, flatten: true})).sessionId;
    // The page's viewport at the window's size, whatever the headless window's own frame takes.
    await browser.page('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: false});
    await browser.page('Page.enable');
    await browser.page('Runtime.enable');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    this.consoleLines = [];
    let pending = Buffer.alloc(0);
    child.stdio[4].on('data', chunk => {
      pending = Buffer.concat([pending, chunk]);
      for (let end; (end = pending.indexOf(0)) >= 0;) {
        const message = JSON.parse(pending.subarray(0, end).toString('utf8'));
        pending = pending.subarray(end + 1);
        this.receive(message);
      }
    });
    child.stderr.on('data', chunk => { this.stderr = (this.stderr + chunk).slice(-4000); });
    child.on('exit', code => {
      for (const {reject} of this.waiting.values()) reject(new Error('chromium ended (' + code + '): ' + this.stderr));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (!call) return;
      if (message.error) call.reject(new Error(call.method + ': ' + message.error.message));
      else call.resolve(message.result);
      return;
    }
    if (message.method === 'Runtime.consoleAPICalled')
      this.consoleLines.push(message.params.args.map(a => a.value).join(' '));
    for (const listener of [...this.listeners]) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  page(method, params = {}) { return this.send(method, params, this.session); }

  // The next event of that name (on the page's session), within `ms`.
  event(method, ms = 30000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => { remove(); reject(new Error('no ' + method + ' within ' + ms + ' ms')); }, ms);
      const listener = message => {
        if (message.method !== method) return;
        remove();
        resolve(message.params);
      };
      const remove = () => {
        clearTimeout(timer);
        this.listeners = this.listeners.filter(l => l !== listener);
      };
      this.listeners.push(listener);
    });
  }

  async navigate(url) {
    const loaded = this.event('Page.loadEventFired');
    const result = await this.page('Page.navigate', {url});
    if (result.errorText) throw new Error(url + ': ' + result.errorText);
    await loaded;
  }

  // The value of an expression in the page; promises are awaited.
  async evaluate(expression) {
    const result = await this.page('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails) {
      const details = result.exceptionDetails;
      throw new Error(expression.slice(0, 80) + ': ' + (details.exception?.description || details.text));
    }
    return result.result.value;
  }

  // Waits until the expression is true in the page, asking every `step` ms.
  async until(expression, ms = 60000, step = 50) {
    const end = Date.now() + ms;
    for (;;) {
      if (await this.evaluate(expression)) return;
      if (Date.now() > end) throw new Error('not true within ' + ms + ' ms: ' + expression);
      await sleep(step);
    }
  }

  async close() {
    try { await this.send('Browser.close'); } catch { /* already gone */ }
    await new Promise(resolve => {
      if (this.child.exitCode !== null) resolve();
      else this.child.on('exit', resolve);
      setTimeout(() => { this.child.kill('SIGKILL'); resolve(); }, 5000);
    });
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

// Starts the page server (tools/web/serve.mjs) on a free port over `root`; resolves with the
// server's process and its port once it says it is serving.
export async function startPageServer(serveScript, root) {
  const server = spawn(process.execPath, [serveScript, root, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', data => {
      const match = /serving (\d+)/.exec(String(data));
      if (match) resolve(Number(match[1]));
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  return {server, port};
}

export function sleep(ms) { return new Promise(resolve => setTimeout(resolve, ms)); }
