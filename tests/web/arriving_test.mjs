// Arriving and staying: the installed game starts when the network hangs, a first visit
// downloads each large file once, a picture that comes after the first frame is waited for,
// a new version waits for the next start, and two tabs never play on one save at once.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { Browser, OFFLINE_READY, serve } from "./browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const dist = join(resolve(process.env.BUILD_WEB ?? join(here, "../../build-web")), "dist");

const MESSAGE = `(() => { const m = document.getElementById("message");
  return !m.hidden && m.querySelector(".text").textContent; })()`;
const PLAYING = (frames = 10) => `typeof Module !== "undefined" && Module.framesShown > ${frames}`;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A browser and a server of its own for each test, over a copy of the game when it changes it.
async function visit(body, { copy = false, folders = {}, ...options } = {}) {
  const folder = copy ? mkdtempSync(join(tmpdir(), "lootline-dist-")) : dist;
  if (copy) cpSync(dist, folder, { recursive: true });
  const server = await serve({ "/": folder, ...folders }, options);
  const browser = await Browser.launch();
  try {
    return await body({ browser, server, folder });
  } finally {
    await browser.close();
    server.close();
    if (copy) rmSync(folder, { recursive: true, force: true });
  }
}

describe("arriving and staying", { concurrency: 3 }, () => {
  test("the installed game starts from its cache while the network hangs", () =>
    visit(async ({ browser, server }) => {
      const first = await browser.open(`${server.url}index.html`);
      await first.waitFor(OFFLINE_READY);
      await first.close();
      server.hang();
      const started = Date.now();
      const again = await browser.open(`${server.url}index.html`);
      await again.waitFor(PLAYING(), 30);
      console.log(`the installed game's first frames with the network hanging: ${(Date.now() - started) / 1000} s`);
      // And what follows the first frame, an item's picture among it.
      await again.waitFor(`FS.analyzePath("/assets/sprites/items/amber_relic.png").exists`, 30);
    }, { cacheControl: "no-cache" }));  // nothing from the browser's own cache

  test("a first visit downloads each large file once, though the host says no-cache", () =>
    visit(async ({ browser, server }) => {
      const page = await browser.open(`${server.url}index.html`);
      await page.waitFor(OFFLINE_READY);
      await page.waitFor(PLAYING());
      // The code, the wasm, the first frame's package, the next and the rest, each downloaded
      // once; the wasm and the packages not even asked for again (as a preload that the page's
      // own download did not take up would be), while the code's script element may ask
      // whether the code changed.
      const large = server.requests.filter(([path]) => /^\/lootline[\w-]*\.\w+\.(js|wasm|data)$/.test(path));
      const downloaded = large.filter(([, status]) => status === 200).map(([path]) => path);
      assert.equal(downloaded.length, 5, JSON.stringify(server.requests));
      assert.equal(new Set(downloaded).size, 5, JSON.stringify(server.requests));
      assert.equal(large.filter(([path]) => !path.endsWith(".js")).length, 4, JSON.stringify(server.requests));
    }, { cacheControl: "no-cache" }));

  // The case list's pictures come with the next package, which the loading screen (three
  // seconds of 1/60 s script frames: 180) plays without; the case panel shows the first
  // case's items, whose pictures come with the rest, as do the opening's sounds.
  for (const part of ["next", "rest"]) {
    test(`a picture or a sound asked for before its package (${part}) has arrived waits for it`, () =>
      visit(async ({ browser, server }) => {
        const page = await browser.open(`${server.url}index.html?script=tests/sell_first_item.txt&seed=1`);
        let frames = -1;
        for (let still = 0; still < 2;) {
          await sleep(700);
          const now = await page.evaluate("Module.framesShown");
          still = now === frames && now > 0 ? still + 1 : 0;
          frames = now;
        }
        assert.ok(frames >= 150, `only ${frames} frames shown before the wait`);
        assert.equal(await page.evaluate(`document.getElementById("result").dataset.status`), "running");
        server.release();
        const result = await page.result();
        assert.equal(result.status, "passed", result.output);
        assert.doesNotMatch(result.output, /placeholder|stays silent/);
        assert.ok(await page.evaluate("Module.framesShown") > frames);
      }, { holdBack: new RegExp(`^/lootline-${part}\\.`), folders: { "/tests/": join(here, "scripts") } }));
  }

  test("the loading bar is full only once the code, the wasm and the data have all arrived", () =>
    visit(async ({ browser, server }) => {
      const page = await browser.open(`${server.url}index.html`);
      await page.waitFor(`document.querySelector("#loading .fill").style.width === "100%"`, 60);
      const unfinished = await page.evaluate(`["js", "wasm", "data"].filter((kind) => !performance
        .getEntriesByType("resource").some((e) => e.name.endsWith("." + kind) && e.name.includes("/lootline.") &&
                                                  e.responseEnd > 0))`);
      assert.deepEqual(unfinished, []);
    }, { throttle: { latency: 50, rate: 1.5e6 } }));

  test("what another page plants in the cache is never served as the game", () =>
    visit(async ({ browser, server }) => {
      const first = await browser.open(`${server.url}index.html`);
      await first.waitFor(OFFLINE_READY);
      await first.evaluate(`(async () => {
        const planted = () => new Response("<title>planted</title>", { headers: { "Content-Type": "text/html" } });
        for (const name of [...await caches.keys(), "lootline"]) {
          const cache = await caches.open(name);
          await cache.put("index.html?planted", planted());
          await cache.put("index.html?" + Date.now(), planted());
        }
      })()`);
      await first.close();
      server.close();
      const again = await browser.open(`${server.url}index.html?locale=en`);
      await again.waitFor(PLAYING(), 30);
      assert.equal(await again.evaluate("document.title"), "lootline");
    }));

  test("a new version installs in the background, says it is ready, and replaces the old at the next start", () =>
    visit(async ({ browser, server, folder }) => {
      const first = await browser.open(`${server.url}index.html`);
      await first.waitFor(OFFLINE_READY);
      await first.waitFor(PLAYING());
      const version = /"version":"(\w+)"/.exec(readFileSync(join(folder, "start.js"), "utf8"))[1];
      for (const file of ["start.js", "service-worker.js"]) {
        const text = readFileSync(join(folder, file), "utf8").replaceAll(version, version + "b");
        writeFileSync(join(folder, file), file === "start.js" ? text + "\nwindow.secondVersion = true;\n" : text);
        rmSync(join(folder, file + ".br"));
        rmSync(join(folder, file + ".gz"));
      }
      await first.evaluate("navigator.serviceWorker.getRegistration().then((r) => r.update())");
      assert.match(await first.waitFor(`!document.getElementById("update").hidden &&
        document.querySelector("#update .text").textContent`), /new version .* is ready/);
      assert.equal(await first.evaluate("window.secondVersion"), undefined, "the running game stays as it was");
      await first.close();
      await sleep(1000);
      server.hang();
      const next = await browser.open(`${server.url}index.html`);
      await next.waitFor(`${PLAYING()} && window.secondVersion`, 30);
      assert.deepEqual(await next.evaluate("caches.keys()"), [`lootline-${version}b`]);
    }, { copy: true }));

  test("a second tab offers to take the game over, and the first then stops and writes nothing more", () =>
    visit(async ({ browser, server }) => {
      const first = await browser.open(`${server.url}index.html`);
      await first.waitFor(PLAYING());
      const second = await browser.open(`${server.url}index.html`);
      assert.match(await second.waitFor(MESSAGE), /already open in another tab/);
      await sleep(1000);
      assert.equal(await second.evaluate("Module.framesShown"), 0, "the second tab has not started the game");
      await second.evaluate(`document.querySelector("#message button").click()`);
      assert.match(await first.waitFor(MESSAGE), /now open in another tab/);
      await second.waitFor(PLAYING());
      const frames = await first.evaluate("Module.framesShown");
      await sleep(1000);
      assert.equal(await first.evaluate("Module.framesShown"), frames, "the first tab's game has stopped");
      const write = await first.evaluate(`new Promise((done) => { FS.writeFile("/save/probe", "x");
        IDBFS.syncfs(FS.lookupPath("/save").node.mount, false, (error) => done(String(error))); })`);
      assert.match(write, /open in another tab/);
      // And back again, from the first tab's own offer.
      await first.evaluate(`document.querySelector("#message button").click()`);
      assert.match(await second.waitFor(MESSAGE), /now open in another tab/);
      await first.waitFor(PLAYING(), 30);
    }));
});
