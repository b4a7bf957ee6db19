// A headless Chromium driven over the DevTools protocol, and the server of the built page on
// 127.0.0.1. Real time throughout: a virtual time budget would stop the clock while
// IndexedDB works, and the page would be read too early.
import { spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

const WebSocketClient = globalThis.WebSocket ?? createRequire(import.meta.url)("/usr/share/nodejs/ws");

// The tests serve the game as scripts/serve-web does.
export { serve } from "../../scripts/web_server.mjs";

// True in a page once its service worker is in charge with every file of the game cached.
export const OFFLINE_READY = `navigator.serviceWorker.ready.then((r) => r.active.state === "activated" &&
  caches.keys()).then((names) => names && names.some((n) => n.startsWith("lootline-")))`;

export function chromiumPath() {
  for (const candidate of ["/usr/bin/chromium-headless-shell", "/usr/bin/chromium"])
    if (existsSync(candidate)) return candidate;
  throw new Error("no headless Chromium: run scripts/setup-web");
}

// One browser process with its own profile folder, which outlives it when `profile` is given.
export class Browser {
  // `autoplay`: sound may start before the player touches the page (as browsers refuse).
  static async launch({ profile, lang = "en-US", autoplay = true } = {}) {
    const ownProfile = !profile;
    const dir = profile ?? mkdtempSync(join(tmpdir(), "lootline-chromium-"));
    const child = spawn(chromiumPath(), [
      "--headless", "--no-sandbox", "--disable-gpu-sandbox", "--use-angle=swiftshader",
      "--enable-unsafe-swiftshader", "--no-first-run", "--disable-extensions", "--mute-audio",
      ...(autoplay ? ["--autoplay-policy=no-user-gesture-required"] : []),
      `--lang=${lang}`, `--accept-lang=${lang}`,
      "--remote-debugging-port=0", `--user-data-dir=${dir}`, "about:blank",
    ], { stdio: ["ignore", "ignore", "pipe"], env: { ...process.env, LANGUAGE: lang.replace("-", "_") },
         // In a process group of its own, which `kill` ends whole: Debian's command is a
         // script that runs the browser as its child.
         detached: true });
    const endpoint = await new Promise((done, fail) => {
      let text = "";
      const timer = setTimeout(() => fail(new Error("Chromium did not start:\n" + text)), 20000);
      child.stderr.on("data", (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (found) { clearTimeout(timer); done(found[1]); }
      });
      child.on("exit", () => fail(new Error("Chromium stopped:\n" + text)));
    });
    const browser = new Browser(child, dir, ownProfile);
    await browser.connect(endpoint);
    return browser;
  }

  constructor(child, dir, ownProfile) {
    Object.assign(this, { child, dir, ownProfile, nextId: 1, pending: new Map(), listeners: [] });
  }

  connect(endpoint) {
    this.socket = new WebSocketClient(endpoint);
    this.socket.onmessage = (event) => {
      const message = JSON.parse(typeof event.data === "string" ? event.data : event.data.toString());
      if (message.id && this.pending.has(message.id)) {
        const { done, fail } = this.pending.get(message.id);
        this.pending.delete(message.id);
        message.error ? fail(new Error(message.error.message)) : done(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    };
    return new Promise((done, fail) => { this.socket.onopen = done; this.socket.onerror = fail; });
  }

  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((done, fail) => this.pending.set(id, { done, fail }));
  }

  // A new tab of `width` x `height` CSS pixels, as a phone with a touch screen when `touch`;
  // with `noIndexedDb`, a page whose IndexedDB refuses to open, as some private modes do.
  // `safeArea`: the insets a notch and a home bar would give, in CSS pixels ({top, bottom}).
  // `beforeLoad`: a script the page runs before its own.
  async open(url, { width = 540, height = 960, scale = 1, touch = false, noIndexedDb = false, safeArea, beforeLoad } = {}) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    const logs = [];
    const dialogs = [];
    this.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === "Runtime.consoleAPICalled") logs.push(m.params.args.map((a) => a.value).join(" "));
      // A message box the game shows (an alert) waits for its OK, as a player would give it.
      if (m.method === "Page.javascriptDialogOpening") {
        dialogs.push(m.params.message);
        page.send("Page.handleJavaScriptDialog", { accept: true }).catch(() => {});
      }
    });
    Object.assign(page, { logs, dialogs });
    await page.send("Runtime.enable");
    await page.send("Page.enable");
    await page.send("Emulation.setDeviceMetricsOverride",
      { width, height, deviceScaleFactor: scale, mobile: touch });
    if (touch) await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    if (noIndexedDb) {
      await page.send("Page.addScriptToEvaluateOnNewDocument", { source: `Object.defineProperty(window,
        "indexedDB", { get: () => ({ open() { throw new DOMException("refused", "SecurityError"); } }) });` });
    }
    if (safeArea) {
      const sides = Object.entries(safeArea).map(([side, px]) => `--lootline-safe-${side}:${px}px;`).join("");
      await page.send("Page.addScriptToEvaluateOnNewDocument", { source: `document.addEventListener(
        "DOMContentLoaded", () => { document.documentElement.style.cssText += "${sides}"; });` });
    }
    if (beforeLoad) await page.send("Page.addScriptToEvaluateOnNewDocument", { source: beforeLoad });
    await page.send("Page.navigate", { url });
    return page;
  }

  // Ends the browser as a power cut or a crash would: nothing of the page runs on, and nothing
  // the browser still had to write is finished.
  async kill() {
    const gone = new Promise((done) => (this.child.exitCode !== null ? done() : this.child.on("exit", done)));
    process.kill(-this.child.pid, "SIGKILL");
    await gone;
    this.socket.close();
    if (this.ownProfile) rmSync(this.dir, { recursive: true, force: true });
  }

  async close() {
    try { await this.send("Browser.close"); } catch { /* already gone */ }
    await new Promise((done) => (this.child.exitCode !== null ? done() : this.child.on("exit", done)));
    this.socket.close();
    if (this.ownProfile) rmSync(this.dir, { recursive: true, force: true });
  }
}

export class Page {
  constructor(browser, sessionId, targetId) { Object.assign(this, { browser, sessionId, targetId }); }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  close() { return this.browser.send("Target.closeTarget", { targetId: this.targetId }); }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate",
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(exceptionDetails.text + " " + (exceptionDetails.exception?.description ?? ""));
    return result.value;
  }

  // Polls `expression` until it gives a truthy value, or fails after `seconds`.
  async waitFor(expression, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      // The page may still be loading, and what it names not there yet.
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > end)
        throw new Error(`still waiting for ${expression} after ${seconds} s; page said:\n${this.logs.join("\n")}`);
      await new Promise((done) => setTimeout(done, 100));
    }
  }

  // A scripted run's result as the page reports it: {status, exitCode, output}.
  async result(seconds = 120) {
    await this.waitFor(`document.getElementById("result").dataset.status !== "running"`, seconds);
    return this.evaluate(`(() => { const r = document.getElementById("result");
      return { status: r.dataset.status, exitCode: Number(r.dataset.exitCode), output: r.textContent }; })()`);
  }

  // A point of the game's 1080 x 1920 design, of an object anchored to the canvas's centre, in
  // the page's CSS pixels: the design is scaled to the width of its column, which is never
  // wider than 9:16, and centred in the page.
  async pageAt(x, y) {
    const { width, height } = await this.evaluate(`({ width: innerWidth, height: innerHeight })`);
    const scale = Math.min(width, height * 9 / 16) / 1080;
    return { x: width / 2 + (x - 540) * scale, y: height / 2 + (y - 960) * scale };
  }

  async touch(x, y) {
    const at = await this.pageAt(x, y);
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
    await new Promise((done) => setTimeout(done, 50));
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }

  async click(x, y) {
    const at = await this.pageAt(x, y);
    await this.send("Input.dispatchMouseEvent", { type: "mouseMoved", ...at });
    await this.send("Input.dispatchMouseEvent", { type: "mousePressed", ...at, button: "left", clickCount: 1 });
    await new Promise((done) => setTimeout(done, 50));
    await this.send("Input.dispatchMouseEvent", { type: "mouseReleased", ...at, button: "left", clickCount: 1 });
  }

  // What a phone's keyboard sends: a word committed at once, a word composed first (as
  // Russian or Japanese keyboards do), and the delete key.
  async commit(text) { await this.send("Input.insertText", { text }); }
  async compose(text) {
    await this.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await this.send("Input.insertText", { text });
  }
  async backspace() {
    for (const type of ["rawKeyDown", "keyUp"])
      await this.send("Input.dispatchKeyEvent", { type, key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 });
  }

  // Types `text` key by key, as on a keyboard.
  async type(text) {
    for (const key of text) {
      await this.send("Input.dispatchKeyEvent", { type: "keyDown", key, text: key });
      await this.send("Input.dispatchKeyEvent", { type: "keyUp", key });
    }
  }

  async screenshot() {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    return Buffer.from(data, "base64");
  }
}
