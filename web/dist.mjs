// Lays out the browser game as one folder for any static host:
//   node web/dist.mjs BUILD_WEB DIST
// The five large files take their content's hash into their names (a host may keep them
// for a year), the page and its service worker learn those names and the release's version,
// and every file worth it gets a precompressed .br and .gz beside it (SERVING.md).
import { createHash } from "node:crypto";
import { cpSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { basename, dirname, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [build, dist] = process.argv.slice(2);
const web = dirname(fileURLToPath(import.meta.url));
const PAGE = ["index.html", "page.css", "start.js", "service-worker.js", "manifest.webmanifest", "icon.svg",
              "SERVING.md"];
const STAMPED = ["index.html", "start.js", "service-worker.js"];
const COMPRESSIBLE = new Set([".html", ".css", ".js", ".wasm", ".data", ".svg", ".webmanifest", ".txt", ".md"]);

const hash = (...parts) => {
  const h = createHash("sha256");
  for (const part of parts) h.update(part);
  return h.digest("hex").slice(0, 10);
};

rmSync(dist, { recursive: true, force: true });
mkdirSync(dist, { recursive: true });

// The game, the first frame's package, and the two packages of what follows it (the loading
// screen's end, then the rest), in the order the page downloads them, with their tables of
// contents (where each file lies in them).
const LATER = ["next", "rest"];
const files = {}, sizes = {};
for (const [kind, name] of [["js", "lootline.js"], ["wasm", "lootline.wasm"], ["data", "lootline.data"],
                            ...LATER.map((part) => [part, `lootline-${part}.data`])]) {
  const body = readFileSync(join(build, name));
  files[kind] = name.replace(/\.(\w+)$/, `.${hash(body)}.$1`);
  sizes[kind] = body.length;
  writeFileSync(join(dist, files[kind]), body);
}
const later = LATER.map((part) => JSON.parse(readFileSync(join(build, `lootline-${part}.js.metadata`), "utf8"))
  .files.map(({ filename, start, end }) => ({ filename, start, end })));
const sources = PAGE.map((name) => readFileSync(join(web, name)));
const release = { version: hash(JSON.stringify(files), ...sources), files, sizes, later };
// As start.js fetches them, so that the browser hands it these downloads.
const preload = ["js", "wasm", "data"].map((kind) =>
  `<link rel="preload" href="${files[kind]}" as="fetch" crossorigin="anonymous">`).join("\n");
PAGE.forEach((name, i) => {
  const text = STAMPED.includes(name)
    ? sources[i].toString().replace('"@RELEASE@"', JSON.stringify(release)).replace("@PRELOAD@", preload)
    : sources[i];
  writeFileSync(join(dist, name), text);
});
cpSync(join(build, "scripts"), join(dist, "scripts"), { recursive: true });

// Small files gain less than a header's worth.
const walk = (dir) => readdirSync(dir).flatMap((name) => {
  const path = join(dir, name);
  return statSync(path).isDirectory() ? walk(path) : [path];
});
for (const path of walk(dist)) {
  if (!COMPRESSIBLE.has(extname(path)) || statSync(path).size < 1024) continue;
  const body = readFileSync(path);
  writeFileSync(path + ".br", brotliCompressSync(body, { params: {
    [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }));
  writeFileSync(path + ".gz", gzipSync(body, { level: 9 }));
}
console.log(`${basename(dist)}: release ${release.version}`);
