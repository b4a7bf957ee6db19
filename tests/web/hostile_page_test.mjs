// The page as a framing page, a hostile link and a foreign server would meet it: none of them
// plays on the player's save, puts its words on the game's page, or runs its own script.
import assert from "node:assert/strict";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { Browser, serve } from "./browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const dist = join(resolve(process.env.BUILD_WEB ?? join(here, "../../build-web")), "dist");
const scripts = join(here, "scripts");

const MESSAGE = `(() => { const m = document.getElementById("message");
  return !m.hidden && m.querySelector(".text").textContent; })()`;
const GAME_STARTED = `typeof Module !== "undefined" && Module.framesShown > 0`;

async function withBrowser(options, body) {
  const browser = await Browser.launch(options);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

let server;
before(async () => {
  server = await serve({ "/": dist, "/tests/": scripts, "/pages/": join(here, "pages") });
});
after(() => server.close());

describe("the game against hostile pages and links", { concurrency: 4 }, () => {
  test("inside another page's frame the game does not start, and offers to open on its own", () =>
    withBrowser({}, async (browser) => {
      const page = await browser.open(`${server.url}pages/framed.html`);
      const frame = `document.querySelector("iframe").contentWindow`;
      await page.waitFor(`${frame}.document.getElementById("message") && !${frame}.document.getElementById("message").hidden`, 30);
      const inside = await page.evaluate(`(() => { const w = ${frame}; const link = w.document.querySelector("#message a");
        return { text: w.document.querySelector("#message .text").textContent, target: link.target, href: link.href,
                 game: !!w.document.querySelector("script[src^='lootline.']") }; })()`);
      assert.match(inside.text, /own page only/);
      assert.equal(inside.target, "_blank");
      assert.equal(inside.href, `${server.url}index.html`);
      assert.equal(inside.game, false, "the game's code was not even loaded");
      await new Promise((done) => setTimeout(done, 2000));
      assert.deepEqual(await page.evaluate("indexedDB.databases().then((all) => all.map((d) => d.name))"), []);
    }));

  test("every answer carries the page's policy, framing by other sites included", async () => {
    for (const path of ["index.html", "start.js"]) {
      const response = await fetch(server.url + path);
      const policy = response.headers.get("content-security-policy");
      assert.match(policy, /frame-ancestors 'self'/);
      assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
    }
  });

  test("the page runs under a strict policy: nothing inline, nothing evaluated", () =>
    withBrowser({}, async (browser) => {
      const page = await browser.open(`${server.url}index.html?script=tests/await_case_panel.txt`);
      const violations = [];
      browser.listeners.push((m) => {
        if (m.method === "Runtime.consoleAPICalled" || m.method === "Log.entryAdded") violations.push(JSON.stringify(m.params));
      });
      await page.send("Log.enable");
      await page.waitFor(GAME_STARTED, 60);
      assert.deepEqual(violations.filter((v) => /Content Security Policy/.test(v)), []);
      const inline = await page.evaluate(`[...document.querySelectorAll("script:not([src]), style, [onclick], [oncontextmenu]")]
        .map((e) => e.outerHTML.slice(0, 80))`);
      assert.deepEqual(inline, []);
    }));

  // Each of these came from a link's script; each is refused before the game reads it.
  const foreign = { redirect: "tests/elsewhere.txt", parent: "/outside/show_case_list.txt" };
  test("a script is taken only from the game's own folder, never through a redirect", async () => {
    const outside = await serve({ "/": scripts }, { cors: true });
    const own = await serve({ "/game/": dist, "/game/tests/": scripts, "/outside/": scripts },
      { redirects: { "/game/tests/elsewhere.txt": `${outside.url}show_case_list.txt` } });
    try {
      await withBrowser({}, async (browser) => {
        for (const [how, script] of Object.entries(foreign)) {
          const page = await browser.open(`${own.url}game/index.html?script=${encodeURIComponent(script)}`);
          const result = await page.result(60);
          assert.equal(result.status, "failed", `${how}: ${result.output}`);
          assert.equal(result.exitCode, 2, how);
          assert.match(result.output, /lootline: cannot fetch /, how);
        }
      });
    } finally {
      outside.close();
      own.close();
    }
  });

  // The link's text never becomes the page's message; a bad seed says so instead of a blank page.
  for (const [what, query, said] of [
    ["words of its own in a script's name", "script=%0A%0AYour%20saved%20coins%20were%20lost.%20Call%20555",
     /did not pass/],
    ["a seed with a NUL in it", "script=tests/show_case_list.txt&seed=7%00junk", /seed is not a whole number/],
    ["a seed that is no number", "seed=lots", /seed is not a whole number/],
    ["a seed out of range", "script=tests/show_case_list.txt&seed=99999999999", /did not pass/],
  ]) {
    test(`a link with ${what} gets the game's own message, and nothing of its text`, () =>
      withBrowser({}, async (browser) => {
        const page = await browser.open(`${server.url}index.html?${query}`);
        const text = await page.waitFor(MESSAGE, 60);
        assert.match(text, said);
        assert.doesNotMatch(text, /coins were lost|junk|lots|555|99999/);
        assert.deepEqual(page.dialogs, []);
        assert.notEqual(await page.evaluate(`document.getElementById("result").dataset.status`), "passed");
      }));
  }

  test("a link's locale plays that visit only and never becomes the player's stored language", () =>
    withBrowser({ lang: "en-US" }, async (browser) => {
      const page = await browser.open(`${server.url}index.html?locale=ru-RU`);
      await page.waitFor(`${GAME_STARTED} && Module.framesShown > 30`, 60);
      const stored = await page.evaluate(`(() => {
        const text = FS.readdir("/save").filter((n) => !n.startsWith("."))
          .map((n) => FS.analyzePath("/save/" + n).object.isFolder ? "" : new TextDecoder("latin1").decode(FS.readFile("/save/" + n)))
          .join("");
        return /Languagestring(RU|EN)/.exec(text)?.[1]; })()`);
      assert.equal(stored, "EN");
    }));
});
