// Measures the browser build as a phone player gets it, beside an empty SDL2 page from the
// same toolchain (the floor): what a first visit transfers (gzip and brotli), in all and
// before the first frame, how soon the first frame shows on a throttled connection from a cold cache and, installed, with the
// network hanging, the frame times through the demo's openings at phone size, memory, and
// Lighthouse's mobile and desktop scores (where scripts/setup-web has installed it).
//   node bench/web_page.mjs [BUILD_WEB]
// Everything is served as scripts/serve-web serves it; a folder without .br/.gz copies (an
// older build) is served uncompressed, as a plain static server would.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { homedir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { Browser, OFFLINE_READY, serve } from "../tests/web/browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const buildWeb = resolve(process.argv[2] ?? join(here, "../build-web"));
const dist = join(buildWeb, "dist");
const floor = join(buildWeb, "floor");
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const seconds = (ms) => (ms / 1000).toFixed(2) + " s";
// Chrome's "Slow 4G" (Lighthouse's mobile throttling: 1.6 Mbit/s and 150 ms, as a phone
// network delivers them), made by the server for every request, the service worker's too.
const SLOW_4G = { latency: 562.5, rate: (1.6e6 * 0.9) / 8 };
const PHONE = { width: 390, height: 844, scale: 3, touch: true };

// What a first visit fetches: every file but the precompressed copies, the notes and the
// scripted runs' scripts; with `firstFrame`, only what comes before the first frame (the other
// pictures follow it, in packages of their own).
function transfer(folder, firstFrame = false) {
  const files = readdirSync(folder).filter((f) => !/\.(br|gz|md)$/.test(f) && f !== "scripts" &&
                                                  !(firstFrame && /^lootline-\w+\./.test(f)));
  let raw = 0, gz = 0, br = 0;
  for (const file of files) {
    const body = readFileSync(join(folder, file));
    raw += body.length;
    gz += existsSync(join(folder, file + ".gz")) ? readFileSync(join(folder, file + ".gz")).length
                                                 : gzipSync(body, { level: 9 }).length;
    br += existsSync(join(folder, file + ".br")) ? readFileSync(join(folder, file + ".br")).length
      : brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  return `${mb(raw)} raw, ${mb(gz)} gzip, ${mb(br)} brotli (${files.length} files)`;
}

// The largest renderer's memory (its proportional set size, from /proc) of the browser
// started as `root`: the one that runs the page.
function pageMemory(rootPid) {
  const children = new Map();
  for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
    } catch { /* gone */ }
  }
  let pss = 0;
  const walk = (pid) => {
    for (const child of children.get(pid) ?? []) {
      try {
        if (readFileSync(`/proc/${child}/cmdline`, "utf8").includes("--type=renderer")) {
          const status = readFileSync(`/proc/${child}/smaps_rollup`, "utf8");
          pss = Math.max(pss, Number(/^Pss:\s+(\d+)/m.exec(status)[1]) * 1024);
        }
      } catch { /* gone */ }
      walk(child);
    }
  };
  walk(rootPid);
  return pss;
}

async function firstFrame(folder, path, throttle) {
  const server = await serve({ "/": folder }, { throttle });
  const browser = await Browser.launch();
  try {
    const started = Date.now();
    const page = await browser.open(server.url + path, PHONE);
    // The page's loading bar at its end (the older page showed the data file's share only).
    const full = page.waitFor(`document.querySelector("#loading")?.getAttribute("aria-valuenow") === "100" ||
      document.querySelector("#loading .fill")?.style.width === "100%"`, 300).then(() => Date.now() - started, () => 0);
    await page.waitFor("typeof Module !== 'undefined' && Module.framesShown >= 1", 300);
    const frame = Date.now() - started;
    if (!(await page.evaluate(`!!document.getElementById("loading")`))) return seconds(frame);
    const bar = `${seconds(frame)} (the loading bar full at ${seconds(await full)})`;
    // The case list's pictures, which the loading screen's end shows three seconds after the
    // first frame (an older build has them in the first download).
    await page.waitFor(`FS.analyzePath("/assets/sprites/ui/cases/case_01.png").exists`, 300);
    return `${bar}; the case list's pictures in place at ${seconds(Date.now() - started)}`;
  } finally {
    await browser.close();
    server.close();
  }
}

async function installedStart(folder) {
  const server = await serve({ "/": folder });
  const browser = await Browser.launch();
  try {
    const first = await browser.open(server.url + "index.html", PHONE);
    await first.waitFor(OFFLINE_READY, 120);
    await first.close();
    await new Promise((done) => setTimeout(done, 1000));
    server.hang();
    const started = Date.now();
    const again = await browser.open(server.url + "index.html", PHONE);
    await again.waitFor("typeof Module !== 'undefined' && Module.framesShown >= 1", 60);
    return Date.now() - started;
  } finally {
    await browser.close();
    server.close();
  }
}

// Frame intervals while `path` plays until its page reports a result (or for `forSeconds`).
async function frameTimes(folder, path, forSeconds) {
  const server = await serve({ "/": folder });
  const browser = await Browser.launch();
  try {
    const page = await browser.open(server.url + path, PHONE);
    await page.waitFor("typeof Module !== 'undefined' && Module.framesShown >= 1", 120);
    await page.evaluate(`window.intervals = []; (() => { let last = performance.now(); let seen = Module.framesShown;
      const step = (now) => { if (Module.framesShown !== seen) { intervals.push(now - last); last = now; seen = Module.framesShown; }
        requestAnimationFrame(step); }; requestAnimationFrame(step); })()`);
    let peak = 0;
    const end = Date.now() + forSeconds * 1000;
    for (;;) {
      await new Promise((done) => setTimeout(done, 1000));
      peak = Math.max(peak, pageMemory(browser.child.pid));
      const status = await page.evaluate(`document.getElementById("result")?.dataset.status ?? "running"`);
      if (status === "failed") throw new Error("the demo failed: " + (await page.result()).output);
      if (status !== "running" || Date.now() > end) break;
    }
    const intervals = (await page.evaluate("intervals")).sort((a, b) => a - b);
    const at = (q) => intervals[Math.min(intervals.length - 1, Math.floor(q * intervals.length))].toFixed(1);
    const fps = (1000 * intervals.length) / intervals.reduce((a, b) => a + b, 0);
    return `${intervals.length} frames, ${fps.toFixed(1)} fps, frame time median ${at(0.5)} ms, ` +
           `95th percentile ${at(0.95)} ms, worst ${at(1)} ms; renderer memory ${mb(peak)} at most (PSS)`;
  } finally {
    await browser.close();
    server.close();
  }
}

// Lighthouse's own throttling is simulated: its performance figure counts the page's
// "Loading…" as the largest paint, which is why the first frames above are measured apart.
async function lighthouseScores(folder) {
  const cache = process.env.LOOTLINE_WEB_CACHE ?? join(homedir(), ".cache/lootline-web");
  const core = join(cache, "lighthouse-12/node_modules/lighthouse/core");
  if (!existsSync(core)) return ["not installed (scripts/setup-web installs it)"];
  const { default: lighthouse } = await import(join(core, "index.js"));
  const { default: desktop } = await import(join(core, "config/desktop-config.js"));
  const server = await serve({ "/": folder });
  const browser = await Browser.launch();
  try {
    const port = Number(new URL(browser.socket.url).port);
    const lines = [];
    for (const [form, config] of [["mobile", undefined], ["desktop", desktop]]) {
      const { lhr } = await lighthouse(server.url + "index.html", { port, output: "json", logLevel: "error" }, config);
      lines.push(`${form}: ` + Object.values(lhr.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`).join(", "));
    }
    return lines;
  } finally {
    await browser.close();
    server.close();
  }
}

console.log(`phone: ${PHONE.width} x ${PHONE.height} CSS pixels at ${PHONE.scale} device pixels each, touch`);
console.log(`first visit, the game:  ${transfer(dist)}`);
console.log(`  of which before its first frame: ${transfer(dist, true)}`);
if (existsSync(floor)) console.log(`first visit, the floor: ${transfer(floor)}`);
console.log(`first frame on Slow 4G from a cold cache, the game:  ${await firstFrame(dist, "index.html", SLOW_4G)}`);
if (existsSync(floor))
  console.log(`first frame on Slow 4G from a cold cache, the floor: ${await firstFrame(floor, "index.html", SLOW_4G)}`);
if (existsSync(join(dist, "start.js")))
  console.log(`first frame of the installed game, the network hanging: ${seconds(await installedStart(dist))}`);
console.log(`the demo's openings at phone size, the game:  ${await frameTimes(dist, "index.html?script=scripts/demo.txt&seed=1", 120)}`);
if (existsSync(floor)) console.log(`10 s at phone size, the floor: ${await frameTimes(floor, "index.html", 10)}`);
for (const line of await lighthouseScores(dist)) console.log(`Lighthouse ${line}`);
