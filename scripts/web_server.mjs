// Serves the browser game's folder (make web-dist) as build-web/dist/SERVING.md asks of a
// host: each file's type, its precompressed .br or .gz copy where the browser takes one,
// long cache lifetimes for the files whose names carry their content's hash and revalidation
// for the rest, and the security headers. scripts/serve-web, the browser tests and the
// benchmark all serve through here.
import { createReadStream, existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8", ".md": "text/markdown; charset=utf-8",
};

// The page's own policy, which a meta tag cannot give in full: no page may frame the game
// but its own.
export const SECURITY_HEADERS = {
  "Content-Security-Policy": "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
    "img-src 'self' data: blob:; object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'self'",
  "X-Content-Type-Options": "nosniff",
  "Referrer-Policy": "no-referrer",
};

// lootline.0123abcd.wasm: the content changes only with the name.
const HASHED = /\.[0-9a-f]{8,}\.(js|wasm|data)$/;

export function cacheControl(path) {
  return HASHED.test(path) ? "public, max-age=31536000, immutable" : "no-cache";
}

function accepted(request) {
  const header = String(request.headers["accept-encoding"] ?? "");
  return [["br", ".br"], ["gzip", ".gz"]].filter(([name]) => new RegExp(`\\b${name}\\b`).test(header));
}

// `folders` maps URL prefixes to folders ({"/": dist, "/tests/": scripts}). For the tests:
// `redirects` maps paths to where they redirect, `cacheControl` replaces every file's lifetime,
// `requests` collects [path, status, encoding] of each answer, `hang()` leaves every later
// request unanswered, as a connection that is up but carries nothing, and the requests for
// paths that match `holdBack` wait until `release()`. For the benchmark:
// `throttle` ({latency: ms, rate: bytes a second}) delays each answer and shares one link's
// rate among all of them, whoever asks (the page or its service worker).
export async function serve(folders, { port = 0, host = "127.0.0.1", redirects = {}, cacheControl: forced,
                                       requests = [], cors = false, throttle, holdBack } = {}) {
  let hanging = false;
  let held = holdBack ? [] : null;
  let linkFree = 0;
  // Chunk after chunk, each once the shared link has room for it.
  const send = async (response, body) => {
    const CHUNK = 16384;
    for (let at = 0; at < body.length; at += CHUNK) {
      const chunk = body.subarray(at, at + CHUNK);
      linkFree = Math.max(Date.now(), linkFree) + (1000 * chunk.length) / throttle.rate;
      await new Promise((done) => setTimeout(done, linkFree - Date.now()));
      response.write(chunk);
    }
    response.end();
  };


  const server = createServer((request, response) => {
    if (hanging) return;
    if (held && holdBack.test(request.url)) held.push(() => arrived(request, response));
    else arrived(request, response);
  });
  function arrived(request, response) {
    if (throttle) setTimeout(() => answerRequest(request, response), throttle.latency);
    else answerRequest(request, response);
  }
  function answerRequest(request, response) {
    const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const answer = (status, headers, encoding = "") => {
      requests.push([path, status, encoding]);
      response.writeHead(status, { ...SECURITY_HEADERS, ...(cors ? { "Access-Control-Allow-Origin": "*" } : {}),
                                   ...headers });
    };
    if (redirects[path]) {
      answer(302, { Location: redirects[path] });
      response.end();
      return;
    }
    const prefix = Object.keys(folders).filter((p) => path.startsWith(p)).sort((a, b) => b.length - a.length)[0];
    const root = prefix && resolve(folders[prefix]);
    let file = root && normalize(join(root, path.slice(prefix.length)));
    if (file && existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
    if (!file || !(file === root || file.startsWith(root + "/")) || !existsSync(file)) {
      answer(404, {});
      response.end();
      return;
    }
    const [encoding, suffix] = accepted(request).find(([, s]) => existsSync(file + s)) ?? ["", ""];
    const stat = statSync(file + suffix);
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${suffix}"`;
    const headers = {
      "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
      "Cache-Control": forced ?? cacheControl(path),
      ETag: tag,
      Vary: "Accept-Encoding",
      ...(encoding ? { "Content-Encoding": encoding } : {}),
    };
    if (request.headers["if-none-match"] === tag) {
      answer(304, headers, encoding);
      response.end();
      return;
    }
    answer(200, { ...headers, "Content-Length": stat.size }, encoding);
    if (request.method === "HEAD") response.end();
    else if (throttle) send(response, readFileSync(file + suffix));
    else createReadStream(file + suffix).pipe(response);
  }
  await new Promise((done) => server.listen(port, host, done));
  return {
    url: `http://${host}:${server.address().port}/`,
    requests,
    hang: () => { hanging = true; },
    release: () => {
      const waiting = held ?? [];
      held = null;
      for (const answer of waiting) answer();
    },
    close: () => { server.close(); server.closeAllConnections(); },
  };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? "").href) {
  const args = process.argv.slice(2);
  const portAt = args.indexOf("--port");
  const port = portAt >= 0 ? Number(args.splice(portAt, 2)[1]) : 8000;
  const folder = resolve(args[0] ?? join(dirname(fileURLToPath(import.meta.url)), "../build-web/dist"));
  if (!existsSync(join(folder, "index.html"))) {
    console.error(`serve-web: ${folder} has no index.html; run make web first`);
    process.exit(1);
  }
  const server = await serve({ "/": folder }, { port, host: "localhost" });
  console.log(`serve-web: ${folder} at ${server.url}`);
}
