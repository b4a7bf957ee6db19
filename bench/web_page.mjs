// Measures the browser build as a player gets it: what is downloaded (gzipped), how soon the
// first frame shows from a cold cache, the frame rate through the demo, and the page's memory.
//   node bench/web_page.mjs [BUILD_WEB] [--scale 1]
import { readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { Browser, serve } from "../tests/web/browser.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const args = process.argv.slice(2);
const scaleAt = args.indexOf("--scale");
const scale = scaleAt >= 0 ? Number(args.splice(scaleAt, 2)[1]) : 1;
const buildWeb = resolve(args[0] ?? join(here, "../build-web"));
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

// What the page and the service worker fetch.
const served = ["index.html", "lootline.js", "lootline.wasm", "lootline.data", "manifest.webmanifest",
                "service-worker.js", "icon.svg"];
let raw = 0, zipped = 0;
for (const file of served) {
  const body = readFileSync(join(buildWeb, file));
  const gz = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  zipped += gz;
  console.log(`${file.padEnd(22)} ${mb(body.length).padStart(9)}  gzipped ${mb(gz).padStart(9)}`);
}
console.log(`${"all".padEnd(22)} ${mb(raw).padStart(9)}  gzipped ${mb(zipped).padStart(9)}`);

// The largest renderer's memory (its proportional set size, from /proc) of the browser
// started as `root`: the one that runs the game, beside the blank start tab's.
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
  let rss = 0;
  const walk = (pid) => {
    for (const child of children.get(pid) ?? []) {
      try {
        const cmdline = readFileSync(`/proc/${child}/cmdline`, "utf8");
        if (cmdline.includes("--type=renderer")) {
          const status = readFileSync(`/proc/${child}/smaps_rollup`, "utf8");
          rss = Math.max(rss, Number(/^Pss:\s+(\d+)/m.exec(status)[1]) * 1024);
        }
      } catch { /* gone */ }
      walk(child);
    }
  };
  walk(rootPid);
  return rss;
}

const server = await serve({ "/": buildWeb });
const browser = await Browser.launch();
try {
  const started = Date.now();
  const page = await browser.open(`${server.url}index.html?script=scripts/demo.txt&seed=1`,
    { scale, width: 540, height: 960 });
  await page.waitFor("typeof Module !== 'undefined' && Module.framesShown >= 1", 60);
  console.log(`first frame from a cold cache: ${((Date.now() - started) / 1000).toFixed(2)} s`);

  const rates = [];
  let peak = 0;
  let last = { frames: await page.evaluate("Module.framesShown"), at: Date.now() };
  for (;;) {
    await new Promise((done) => setTimeout(done, 1000));
    const status = await page.evaluate(`document.getElementById("result").dataset.status`);
    const now = { frames: await page.evaluate("Module.framesShown"), at: Date.now() };
    if (status !== "running") {
      if (status !== "passed") throw new Error("the demo failed: " + (await page.result()).output);
      break;
    }
    rates.push((now.frames - last.frames) / ((now.at - last.at) / 1000));
    peak = Math.max(peak, pageMemory(browser.child.pid));
    last = now;
  }
  rates.sort((a, b) => a - b);
  const at = (q) => rates[Math.min(rates.length - 1, Math.floor(q * rates.length))].toFixed(1);
  console.log(`demo at ${540 * scale} x ${960 * scale} pixels: ${rates.length} s, frames a second ` +
              `lowest ${at(0)}, 10th percentile ${at(0.1)}, median ${at(0.5)}`);
  const heap = await page.evaluate("performance.memory ? performance.memory.usedJSHeapSize : 0");
  console.log(`page memory: the game's renderer process ${mb(peak)} at most (proportional set size), JS heap ${mb(heap)}`);
} finally {
  await browser.close();
  server.close();
}
