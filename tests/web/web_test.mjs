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

// Where the Dock Crate, the first case, the menu's name field and the promo page's code field
// are drawn on the 1080 x 1920 design.
const FIRST_CASE = { x: 277, y: 400 };
const NAME_FIELD = { x: 400, y: 840 };
const PROMO_FIELD = { x: 540, y: 880 };
// The settings page's "load a copy", on its panel of the save's copies.
const LOAD_COPY = { x: 540, y: 1092 };

const PHONE = { width: 390, height: 844, scale: 3, touch: true };
const LANDSCAPE = { width: 1200, height: 675 };
const LANDSCAPE_PHONE = { width: 844, height: 390, scale: 3, touch: true };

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

// Once the script has taken the screenshot `name`, or has already stopped.
function shotTaken(page, name) {
  return page.waitFor(`FS.analyzePath("/tmp/lootline-screenshots/${name}.png").exists ||
    document.getElementById("result").dataset.status !== "running"`);
}

// The game's own screenshot `name` from the page's memory: its size, whether a whole row or
// column at an edge is black (a bar), and the first row from the top with white in it (the
// title's letters).
async function lookAt(page, name) {
  return page.evaluate(`(async () => {
    const bytes = FS.readFile("/tmp/lootline-screenshots/${name}.png");
    const picture = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const { width, height } = picture;
    const canvas = new OffscreenCanvas(width, height);
    const g = canvas.getContext("2d");
    g.drawImage(picture, 0, 0);
    const data = g.getImageData(0, 0, width, height).data;
    const at = (x, y) => data.subarray((y * width + x) * 4, (y * width + x) * 4 + 3);
    const black = (x, y) => at(x, y).every((c) => c < 3);
    const steps = [0.05, 0.25, 0.5, 0.75, 0.95];
    const row = (y) => steps.every((f) => black(Math.floor(f * width), y));
    const column = (x) => steps.every((f) => black(x, Math.floor(f * height)));
    let firstWhite = -1;
    for (let y = 0; y < height && firstWhite < 0; y++)
      for (let x = 0; x < width; x++) if (at(x, y).every((c) => c > 235)) { firstWhite = y; break; }
    let png = "";
    for (const b of bytes) png += String.fromCharCode(b);
    return { width, height, bars: [row(0), row(height - 1), column(0), column(width - 1)], firstWhite, png: btoa(png) };
  })()`);
}

function keep(name, look) {
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, name + ".png"), Buffer.from(look.png, "base64"));
}

// Clicks `at` (on the design) and, in the file picker that opens, chooses `file`.
async function chooseFile(page, at, file) {
  await page.send("Page.setInterceptFileChooserDialog", { enabled: true });
  const opened = new Promise((done) => page.browser.listeners.push((m) => {
    if (m.sessionId === page.sessionId && m.method === "Page.fileChooserOpened") done(m.params);
  }));
  await page.click(at.x, at.y);
  const { backendNodeId } = await opened;
  await page.send("DOM.setFileInputFiles", { files: [file], backendNodeId });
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

  // A write the game made and nothing after it: no inventory file written later carries it to
  // IndexedDB, only the write's own keeping.
  for (const [what, script, check] of [["a setting", "switch_sound_and_stay.txt", "find_sound_off.txt"],
    ["a promo code and its coins", "enter_promo_code_and_stay.txt", "find_promo_code_used.txt"]]) {
    test(`${what} written the moment before the browser is killed is there at the next visit`, async () => {
      const profile = mkdtempSync(join(tmpdir(), "lootline-profile-"));
      try {
        const first = await Browser.launch({ profile });
        try {
          const page = await first.open(`${server.url}index.html?script=tests/${script}&seed=1`);
          await shotTaken(page, "written");
          assert.equal(await page.evaluate(`document.getElementById("result").dataset.status`), "running",
            page.logs.join("\n"));
        } finally {
          await first.kill();
        }
        const again = await Browser.launch({ profile });
        try {
          passed(await play(again, check));
        } finally {
          await again.close();
        }
      } finally {
        rmSync(profile, { recursive: true, force: true });
      }
    });
  }

  // The browser's answer is faked: headless Chromium grants by its own rules.
  const PERSIST_SPY = `window.persistAsked = 0;
    Object.defineProperty(navigator, "storage", { value: {
      persisted: async () => false,
      persist: async () => { window.persistAsked++; return true; } } });`;
  for (const [script, asked] of [["sell_first_item.txt", 0], ["keep_two_items.txt", 1]]) {
    test(`after ${script} the page has asked the browser ${asked} times to keep the save for good`, async () => {
      const browser = await Browser.launch();
      try {
        const { page, result } = await play(browser, script, { beforeLoad: PERSIST_SPY });
        passed({ result });
        // The ask follows the inventory's write, which the script's last step waits for.
        if (asked) await page.waitFor("Module.saveKept === true", 10);
        assert.equal(await page.evaluate("window.persistAsked"), asked);
      } finally {
        await browser.close();
      }
    });
  }

  test("a copy downloaded from the settings page loads in another browser, and a damaged one is refused whole", async () => {
    // The download is read where the page hands it to the browser (the page's policy would
    // not let a script fetch it back).
    const downloads = PERSIST_SPY + `window.downloaded = null;
      const made = URL.createObjectURL;
      let blob = null;
      URL.createObjectURL = (b) => { blob = b; return made(b); };
      HTMLAnchorElement.prototype.click = function () {
        blob.arrayBuffer().then((body) => {
          let text = "";
          for (const b of new Uint8Array(body)) text += String.fromCharCode(b);
          window.downloaded = { name: this.download, body: btoa(text) };
        });
      };`;
    const dir = mkdtempSync(join(tmpdir(), "lootline-copies-"));
    const first = await Browser.launch();
    let copy, inventory;
    try {
      const { page, result } = await play(first, "download_copy.txt", { beforeLoad: downloads });
      passed({ result });
      copy = await page.waitFor("window.downloaded", 10);
      inventory = await page.evaluate(`FS.readFile("/scripted/Date.xml", { encoding: "utf8" })`);
      keep("save-copies-en-US", await lookAt(page, "save-panel"));
    } finally {
      await first.close();
    }
    assert.equal(copy.name, "lootline-progress.lootline");
    assert.match(inventory, /<InventoryDrop /);
    const whole = join(dir, "whole.lootline");
    const cut = join(dir, "cut.lootline");
    writeFileSync(whole, Buffer.from(copy.body, "base64"));
    writeFileSync(cut, Buffer.from(copy.body, "base64").subarray(0, 200));

    const second = await Browser.launch({ lang: "ru-RU" });
    try {
      const page = await second.open(`${server.url}index.html?script=tests/open_save_panel.txt&seed=1&locale=ru-RU`);
      await ready(page);
      keep("save-copies-ru-RU", await lookAt(page, "ready"));
      const shown = () => page.waitFor(`!document.getElementById("message").hidden &&
        document.querySelector("#message .text").textContent`);
      await chooseFile(page, LOAD_COPY, cut);
      assert.match(await shown(), /^The copy was not loaded, and the progress is as it was: [^/]+\.$/);
      assert.equal(await page.evaluate(`FS.analyzePath("/scripted/Date.xml").exists`), false);

      await page.evaluate(`document.querySelector("#message button").click()`);
      await ready(page);
      await chooseFile(page, LOAD_COPY, whole);
      // The copy goes in at the next start, and the start after that plays on it.
      assert.equal(await page.waitFor(`FS.analyzePath("/scripted/Date.xml").exists &&
        document.getElementById("result").dataset.status === "running" &&
        FS.readFile("/scripted/Date.xml", { encoding: "utf8" })`), inventory);
    } finally {
      await second.close();
      rmSync(dir, { recursive: true, force: true });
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

  // A phone held upright (the English one with a notch and a home bar), a landscape desktop
  // window and a phone held sideways: the game fills each, with no bars beyond the safe areas.
  for (const [shape, options, lang] of [["phone", { ...PHONE, safeArea: { top: 47, bottom: 34 } }, "en-US"],
    ["phone", PHONE, "ru-RU"], ["landscape", LANDSCAPE, "en-US"], ["landscape", LANDSCAPE, "ru-RU"],
    ["sideways phone", LANDSCAPE_PHONE, "en-US"], ["sideways phone", LANDSCAPE_PHONE, "ru-RU"]]) {
    test(`the case list, a win, the inventory and the wheel fill a ${shape} in ${lang}`, async () => {
      const browser = await Browser.launch({ lang });
      try {
        const tour = shape === "sideways phone" ? "landscape_phone_tour.txt" : "phone_tour.txt";
        const page = await browser.open(`${server.url}index.html?script=tests/${tour}&seed=1`, options);
        const looks = {};
        for (const name of ["case-list", "win-view", "inventory", "wheel"]) {
          await shotTaken(page, name);
          looks[name] = await lookAt(page, name);
          keep(`${shape.replace(" ", "-")}-${name}-${lang}${options.safeArea ? "-notch" : ""}`, looks[name]);
        }
        passed({ result: await page.result(60) });
        for (const [name, look] of Object.entries(looks)) {
          assert.deepEqual(look.bars, [false, false, false, false], `${name}: no bars`);
          // The whole page, at no more than 2 canvas pixels to a CSS pixel.
          const scale = look.width / options.width;
          assert.ok(scale >= 1 && scale <= 2, `${name} drawn at ${scale}`);
          // A scale lowered for a slow device rounds each side on its own: a pixel either way.
          assert.ok(Math.abs(look.height - options.height * scale) < 2, `${name} is ${look.width}x${look.height}`);
        }
        // The title stands under the notch.
        const caseList = looks["case-list"];
        const top = caseList.firstWhite / (caseList.width / options.width);
        if (shape === "phone" && options.safeArea) assert.ok(top > 47 && top < 47 + 30, `the title begins ${top} px down`);
        if (shape === "phone" && !options.safeArea) assert.ok(top > 0 && top < 30, `the title begins ${top} px down`);
      } finally {
        await browser.close();
      }
    });
  }

  test("a name and a promo code typed with a phone's keyboard", async () => {
    const browser = await Browser.launch();
    try {
      const page = await browser.open(`${server.url}index.html?script=tests/type_on_a_phone.txt`, PHONE);
      const keyboardOpen = `document.activeElement && document.activeElement.id === "lootline-keyboard"`;
      await shotTaken(page, "name");
      await page.touch(NAME_FIELD.x, NAME_FIELD.y);
      await page.waitFor(keyboardOpen, 10);
      await page.commit("Мир");
      await page.compose("а");
      await page.compose("й");
      await page.commit("🙂");
      await page.backspace();
      // The keyboard takes half the screen's height, and gives it back when the player closes it
      // (Android's back key) while the input keeps the focus.
      for (const height of [420, PHONE.height]) {
        await page.send("Emulation.setDeviceMetricsOverride",
          { width: PHONE.width, height, deviceScaleFactor: PHONE.scale, mobile: true });
        await new Promise((done) => setTimeout(done, 300));
      }
      await page.waitFor(`!(${keyboardOpen})`, 10);
      await shotTaken(page, "promo");
      await page.touch(PROMO_FIELD.x, PROMO_FIELD.y);
      await page.waitFor(keyboardOpen, 10);
      await page.commit("lootlinx");
      await page.backspace();
      await page.commit("e");
      await page.send("Input.dispatchKeyEvent", { type: "keyDown", key: "Enter", code: "Enter", windowsVirtualKeyCode: 13 });
      passed({ result: await page.result(60) });
    } finally {
      await browser.close();
    }
  });

  test("a phone whose frames run long draws fewer pixels", async () => {
    const browser = await Browser.launch();
    try {
      // The demo opens cases: the strip moves in every frame.
      const page = await browser.open(`${server.url}index.html?script=tests/../scripts/demo.txt`, PHONE);
      // Once the game is playing, the frames of a slow phone, 100 ms apart and past the page's
      // first seconds, as the browser would report them: how slow this machine is stays out of it.
      await page.waitFor("typeof Module !== 'undefined' && Module.framesShown > 10");
      await page.evaluate(`(() => {
        let shown = performance.now() + 10000;
        for (let frame = 0; frame < 125; frame++) Module.screen.frameShown(shown += 100);
      })()`);
      await page.waitFor("Module.screen.renderScale() < 2 && " +
        "Module.canvas.width === Math.round(390 * Module.screen.renderScale())", 60);
      assert.ok(await page.evaluate("Module.screen.renderScale()") >= 1);
    } finally {
      await browser.close();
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
        // Drawn at the screen's density: 540 x 960 CSS pixels at 2 device pixels each, unless
        // this machine's frames ran so long that the page drew fewer.
        assert.equal(png.readUInt32BE(16), 1080);
        assert.equal(png.readUInt32BE(20), 1920);
        const [scale, size] = await page.evaluate(`[Module.screen.renderScale(), [Module.canvas.width, Module.canvas.height]]`);
        assert.deepEqual(size, [Math.round(540 * scale), Math.round(960 * scale)]);
      } finally {
        await browser.close();
      }
    });
  }
});
