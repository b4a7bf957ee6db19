// The game in a real headless Chromium, as a player meets it in a browser:
//   node --test tests/web/web_test.mjs            (BUILD_WEB names the build, default build-web)
// Screenshots of the page in each language go to BUILD_WEB/screenshots/.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { Browser, OFFLINE_READY, serve } from "./browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const buildWeb = resolve(process.env.BUILD_WEB ?? join(here, "../../build-web"));
const dist = join(buildWeb, "dist");
const shots = join(buildWeb, "screenshots");

// Where the Dock Crate, the first case, and the menu's name field are drawn on the
// 1080 x 1920 canvas.
const FIRST_CASE = { x: 277, y: 400 };
const NAME_FIELD = { x: 400, y: 840 };

let server;
before(async () => { server = await serve({ "/": dist, "/tests/": join(here, "scripts") }); });
after(() => server.close());

async function play(browser, script, options = {}) {
  const address = script.includes("://") ? script : `tests/${script}`;
  const page = await browser.open(`${server.url}index.html?script=${encodeURIComponent(address)}&seed=1`, options);
  return { page, result: await page.result(120) };
}

// Once the script has taken its "ready" screenshot, or has already stopped.
function ready(page) {
  return page.waitFor(`FS.analyzePath("/tmp/lootline-screenshots/ready.png").exists ||
    document.getElementById("result").dataset.status !== "running"`);
}

function passed({ result }) {
  assert.equal(result.status, "passed", result.output);
  assert.match(result.output, /steps? passed/);
}

// A few browsers at once: each draws in software, and a busy machine slows every frame.
describe("the game in a browser", { concurrency: 4 }, () => {
  test("plays the shipped demo to its end", async () => {
    const browser = await Browser.launch();
    try {
      const { result } = await play(browser, "../scripts/demo.txt");
      assert.equal(result.status, "passed", result.output);
      assert.match(result.output, /demo\.txt: \d+ steps passed/);
    } finally {
      await browser.close();
    }
  });

  test("a failing script is reported as failed, naming its line", async () => {
    const browser = await Browser.launch();
    try {
      const { result } = await play(browser, "russian_first_run.txt");
      assert.equal(result.status, "failed");
      assert.equal(result.exitCode, 1);
      assert.match(result.output, /russian_first_run\.txt:2: expect text Canvas\/Balance: expected "БАЛАНС: 4000 p", found "BALANCE: 4000 p"/);
    } finally {
      await browser.close();
    }
  });

  for (const [how, input] of [["a touch", "touch"], ["a mouse click", "click"]]) {
    test(`${how} on a case opens the case panel`, async () => {
      const browser = await Browser.launch();
      try {
        const page = await browser.open(`${server.url}index.html?script=tests/await_case_panel.txt`,
          { touch: input === "touch" });
        await ready(page);
        await page[input](FIRST_CASE.x, FIRST_CASE.y);
        passed({ result: await page.result(60) });
      } finally {
        await browser.close();
      }
    });
  }

  test("sound waits for the first tap, then plays", async () => {
    const browser = await Browser.launch({ autoplay: false });
    try {
      const page = await browser.open(`${server.url}index.html`, { touch: true });
      await page.waitFor("typeof Module !== 'undefined' && Module.framesShown > 10");
      const sound = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state";
      assert.equal(await page.evaluate(sound), "suspended");
      await page.touch(FIRST_CASE.x, FIRST_CASE.y);
      await page.waitFor(`${sound} === "running"`, 10);
    } finally {
      await browser.close();
    }
  });

  test("a name typed on the keyboard is kept", async () => {
    const browser = await Browser.launch();
    try {
      const page = await browser.open(`${server.url}index.html?script=tests/type_a_name.txt`);
      await ready(page);
      await page.click(NAME_FIELD.x, NAME_FIELD.y);
      await page.type("Mira");
      passed({ result: await page.result(60) });
    } finally {
      await browser.close();
    }
  });

  test("a browser that prefers Russian gets the Russian interface on the first run", async () => {
    const browser = await Browser.launch({ lang: "ru-RU" });
    try {
      passed(await play(browser, "russian_first_run.txt"));
    } finally {
      await browser.close();
    }
  });

  test("a Turkish browser upper-cases a promo code the Turkish way", async () => {
    const browser = await Browser.launch({ lang: "tr-TR" });
    try {
      passed(await play(browser, "turkish_promo.txt"));
    } finally {
      await browser.close();
    }
  });

  test("a scripted run keeps its data apart from the player's, and takes no script from elsewhere", async () => {
    const browser = await Browser.launch();
    try {
      const { page } = await play(browser, "keep_first_item.txt");
      assert.deepEqual(await page.evaluate("indexedDB.databases().then((all) => all.map((d) => d.name))"),
        ["/scripted"]);
      const elsewhere = await play(browser, "http://localhost:1/keep_first_item.txt");
      assert.equal(elsewhere.result.status, "failed");
      assert.equal(elsewhere.result.exitCode, 2);
      assert.match(elsewhere.result.output, /cannot fetch .*: scripts come from the game's own folder only/);
      assert.deepEqual(elsewhere.page.dialogs, [], "the page, not an alert, says that the game cannot start");
    } finally {
      await browser.close();
    }
  });

  test("a kept item and the balance survive closing the browser", async () => {
    const profile = mkdtempSync(join(tmpdir(), "lootline-profile-"));
    try {
      const first = await Browser.launch({ profile });
      try {
        passed(await play(first, "keep_first_item.txt"));
      } finally {
        await first.close();
      }
      const again = await Browser.launch({ profile });
      try {
        passed(await play(again, "find_kept_item.txt"));
      } finally {
        await again.close();
      }
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  });

  test("after the first visit the game plays offline", async () => {
    const own = await serve({ "/": dist });
    const browser = await Browser.launch();
    try {
      const page = await browser.open(`${own.url}index.html`);
      await page.waitFor(OFFLINE_READY);
      own.close();
      await page.evaluate("window.firstVisit = true");
      await page.send("Page.reload");
      await page.waitFor("!window.firstVisit && typeof Module !== 'undefined' && Module.framesShown > 10");
    } finally {
      await browser.close();
      own.close();
    }
  });

  test("a visit that cannot read the save plays in memory and leaves the save alone", async () => {
    const profile = mkdtempSync(join(tmpdir(), "lootline-profile-"));
    const visit = async (script, options) => {
      const browser = await Browser.launch({ profile });
      try {
        return await play(browser, script, options);
      } finally {
        await browser.close();
      }
    };
    try {
      passed(await visit("keep_first_item.txt"));
      const unread = await visit("keep_two_items.txt", { noIndexedDb: true });
      passed(unread);
      assert.match(unread.result.output, /cannot read the saved game .*this visit's progress will not be kept/);
      passed(await visit("find_kept_item.txt"));
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  });

  for (const lang of ["en-US", "ru-RU"]) {
    test(`the case list in ${lang}, drawn crisp on a phone's screen`, async () => {
      const browser = await Browser.launch({ lang });
      try {
        const page = await browser.open(`${server.url}index.html?script=tests/show_case_list.txt`,
          { scale: 2, touch: true });
        await ready(page);
        mkdirSync(shots, { recursive: true });
        const png = await page.screenshot();
        writeFileSync(join(shots, `case-list-${lang}.png`), png);
        // Drawn at the screen's density: 540 x 960 CSS pixels at 2 device pixels each.
        assert.equal(png.readUInt32BE(16), 1080);
        assert.equal(png.readUInt32BE(20), 1920);
        const size = await page.evaluate(`[Module.canvas.width, Module.canvas.height]`);
        assert.deepEqual(size, [1080, 1920]);
      } finally {
        await browser.close();
      }
    });
  }
});
