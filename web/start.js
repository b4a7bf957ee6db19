// The page around the game: it decides what this visit plays, keeps the player's save to one
// tab and to the game's own page, downloads the game with a bar that follows every byte the
// first frame needs, and lets the service worker keep it for starts without a network.
// lootline.js then starts the game; its first part, page.js, takes over from here.
"use strict";
(() => {
  // The build's own names and sizes (web/dist.mjs writes them in).
  const RELEASE = "@RELEASE@";
  const CACHE = "lootline-" + RELEASE.version;
  const LOCK = "lootline-save";
  const TAKE_OVER = "lootline-take-over";

  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const loading = $("loading");
  const fill = loading.querySelector(".fill");
  const result = $("result");

  function show(box, text, actions = []) {
    box.querySelector(".text").textContent = text;
    box.querySelector(".actions").replaceChildren(...actions);
    box.hidden = false;
  }
  function say(text, actions) {
    loading.classList.add("done");
    show($("message"), text, actions);
  }
  function button(label, action) {
    const element = document.createElement("button");
    element.type = "button";
    element.textContent = label;
    element.addEventListener("click", action);
    return element;
  }
  const reload = () => button("Reload", () => location.reload());

  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // The query is the link's: each value is checked before the game sees it, and the page
  // never shows any of it.
  const query = new URLSearchParams(location.search);
  const script = query.get("script");
  const seed = query.get("seed");
  const scripted = script !== null;
  const folder = new URL("./", location.href);
  let scriptUrl = null;
  try {
    scriptUrl = scripted ? new URL(script, folder) : null;
  } catch { /* refused below, as any script from elsewhere */ }
  const inFolder = scriptUrl && scriptUrl.origin === location.origin && scriptUrl.pathname.startsWith(folder.pathname);

  // A page that shows the game inside its own could lay a decoy over it and have the player's
  // taps buy and sell on the real save.
  if (window.top !== window.self) {
    const open = document.createElement("a");
    open.href = location.href;
    open.target = "_blank";
    open.rel = "noopener";
    open.textContent = "Open lootline";
    say("lootline plays on its own page only: inside another page, taps meant for that page could " +
        "spend your coins.", [open]);
    return;
  }
  // A number only: the game reads its arguments as C strings, and "7%00junk" would run as 7.
  if (seed !== null && !/^[0-9]+$/.test(seed)) {
    result.dataset.status = "failed";
    const plain = document.createElement("a");
    plain.href = new URL("index.html", folder).href;
    plain.textContent = "Open the game";
    say("This link's seed is not a whole number from 0 to 4294967295, so the game did not start.", [plain]);
    return;
  }

  // --- One tab at a time: two tabs on one save would each write their own view of it over
  // the other's. The tab that plays holds a lock; another one asks it to hand over, and it
  // stops at its next frame, once every write it began is kept.
  let stopRequested = false;
  let ended = false;
  let onParked = null;
  let waitingForFrame = false;
  const parked = () => new Promise((done) => {
    if (ended || waitingForFrame) done();
    else onParked = done;
  });

  function handOver() {
    stopRequested = true;
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context) context.suspend();
    return parked().then(() => {
      Module.handedOver = true;
      say("lootline is now open in another tab or window.", [button("Play here", () => {
        sessionStorage.setItem(TAKE_OVER, "1");
        location.reload();
      })]);
    });
  }

  // --- A copy of the save that the player chose on the settings page. The game must not run
  // on its data folder while a copy goes in: the page keeps the file for this tab's next start,
  // stops the game at its next frame (every write it began is kept by then) and starts again.
  // That start puts the copy in place as `lootline import` does, all of it or nothing, before
  // anything opens the folder, and then starts the game on it.
  const COPY = "lootline-copy-to-load";
  let copy = null;
  try {
    const kept = sessionStorage.getItem(COPY);
    sessionStorage.removeItem(COPY);
    if (kept !== null) copy = Uint8Array.from(atob(kept), (c) => c.charCodeAt(0));
  } catch { /* no session storage: nothing was kept */ }
  function loadCopy(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    try {
      sessionStorage.setItem(COPY, btoa(text));
    } catch {
      say("This copy is too large for the browser to hold while the game restarts, so it was not loaded.",
          [button("Back to the game", () => { $("message").hidden = true; })]);
      return;
    }
    stopRequested = true;
    parked().then(() => {
      Module.handedOver = true;
      location.reload();
    });
  }

  const channel = window.BroadcastChannel && navigator.locks ? new BroadcastChannel(LOCK) : null;
  let holding = false;
  let release = () => {};
  // Resolves once this tab holds the save (true), or at once when another does (false).
  function request(options) {
    return new Promise((held) => {
      navigator.locks.request(LOCK, options, (lock) => {
        if (!lock) return held(false);
        holding = true;
        held(true);
        return new Promise((done) => { release = done; });
      }).catch(() => {
        // Taken from this tab while it was frozen: it stops now that it runs again.
        if (holding) handOver();
      });
    });
  }
  if (channel) {
    channel.onmessage = (event) => {
      if (event.data !== "take-over" || !holding) return;
      holding = false;
      handOver().then(() => release());
    };
  }
  function takeOver() {
    channel.postMessage("take-over");
    // A tab the browser has frozen cannot answer: its lock is taken from it.
    const wait = new AbortController();
    const steal = setTimeout(() => {
      wait.abort();
      request({ steal: true }).then(start);
    }, 5000);
    request({ signal: wait.signal }).then(() => {
      clearTimeout(steal);
      start();
    });
  }

  // --- Downloads: every byte the first frame needs, counted as it arrives, then the rest.
  const total = RELEASE.sizes.js + RELEASE.sizes.wasm + RELEASE.sizes.data;
  let received = 0;
  function progress(bytes) {
    received += bytes;
    const percent = Math.min(100, (100 * received) / total);
    fill.style.width = percent.toFixed(1) + "%";
    loading.setAttribute("aria-valuenow", String(Math.round(percent)));
  }
  // On a first visit the service worker is not there yet: the page keeps what it downloaded
  // where the worker looks first, so that nothing is downloaded twice.
  const keeping = [];
  const keep = !scripted && "caches" in window && "serviceWorker" in navigator && !navigator.serviceWorker.controller;
  async function download(name, type, counted = true) {
    const response = await fetch(name, { credentials: "same-origin" });
    if (!response.ok) throw new Error(name + ": " + response.status);
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      chunks.push(part.value);
      size += part.value.length;
      if (counted) progress(part.value.length);
    }
    const body = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      body.set(chunk, at);
      at += chunk.length;
    }
    if (keep) {
      keeping.push(caches.open(CACHE)
        .then((cache) => cache.put(new URL(name, folder), new Response(body, { headers: { "Content-Type": type } })))
        .catch(() => {}));
    }
    return body;
  }

  function registerServiceWorker() {
    navigator.serviceWorker.register("service-worker.js").then((registration) => {
      // A new version installs in the background and starts the next time the game opens;
      // the notice covers the game's navigation bar, so it goes at a tap.
      const ready = () => show($("update"), "A new version of lootline is ready: it starts the next time you open the game.", [
        button("Restart now", () => {
          navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
          registration.waiting.postMessage("take-over");
        }),
        button("Later", () => { $("update").hidden = true; }),
      ]);
      const watch = (worker) => worker && worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) ready();
      });
      if (registration.waiting && navigator.serviceWorker.controller) ready();
      watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
    }).catch(() => {});
  }

  window.Module = {
    canvas,
    // What page.js gives the game.
    visit: { scripted, script, scriptUrl: inFolder ? scriptUrl.href : null, seed,
             locale: scripted ? query.get("locale") : null, copy },
    // The settings page's "load a copy": the browser's file picker, which the player's tap
    // that led here allows.
    pickSave() {
      const input = document.createElement("input");
      input.type = "file";
      input.accept = ".lootline";
      input.hidden = true;
      input.addEventListener("change", () => {
        input.remove();
        if (input.files.length) input.files[0].arrayBuffer().then((body) => loadCopy(new Uint8Array(body)));
      });
      input.addEventListener("cancel", () => input.remove());
      document.body.append(input);
      input.click();
    },
    framesShown: 0,
    // The game's frame loop waits here for each frame; a tab that hands over stops it here.
    nextFrame: () => new Promise((shown) => {
      waitingForFrame = true;
      if (stopRequested && onParked) onParked();
      requestAnimationFrame((now) => {
        if (stopRequested) return;
        waitingForFrame = false;
        Module.framesShown++;
        shown(now);
      });
    }),
    locateFile: (name) => ({ "lootline.wasm": RELEASE.files.wasm, "lootline.data": RELEASE.files.data }[name] ?? name),
    onRuntimeInitialized() {
      loading.classList.add("done");
      canvas.focus();
    },
    page: {
      // A scripted run's outcome, where a test reads it; a failed one also says so.
      report(status, code, output) {
        ended = true;
        result.dataset.status = status;
        result.dataset.exitCode = String(code);
        result.textContent = output;
        document.title = "lootline: " + status;
        if (status !== "passed") say("The scripted run did not pass. The browser's console has the details.", [reload()]);
      },
      // The copy went in, and the game starts on it; or it was refused whole, for the reason
      // the import gives.
      loaded(code, output) {
        ended = true;
        if (code === 0) return location.reload();
        // Without the page's own name for the file, which the player never chose.
        const refusal = output.split("\n")
          .map((line) => /^lootline import: (?:\/run\/[^:]*: )?(.*?)(; nothing was changed)?$/.exec(line))
          .filter(Boolean).pop();
        say("The copy was not loaded, and the progress is as it was" + (refusal ? ": " + refusal[1] : "") + ".",
            [button("Back to the game", () => location.reload())]);
      },
      // The game stopped or could not start. Its own output, which may name what the link
      // gave, goes to the console only.
      failed() {
        ended = true;
        say("lootline stopped. The browser's console has the details.", [reload()]);
      },
    },
  };

  async function start() {
    const data = download(RELEASE.files.data, "application/octet-stream");
    const wasm = download(RELEASE.files.wasm, "application/wasm");
    const code = download(RELEASE.files.js, "text/javascript");
    // The pictures and sounds the first frame does not need, downloaded after what it needs,
    // so that they share no bandwidth with it: first what the loading screen's end shows, then
    // the rest.
    let before = Promise.all([data, wasm, code]);
    Module.later = ["next", "rest"].map((part, i) => {
      before = before.then(() => download(RELEASE.files[part], "application/octet-stream", false));
      return { files: RELEASE.later[i], body: before };
    });
    before.catch(() => say("lootline could not be downloaded whole. Check the connection, then reload the page.",
                           [reload()]));
    Module.instantiateWasm = (imports, receive) => {
      wasm.then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((made) => receive(made.instance, made.module), (error) => Module.onAbort(error));
      return {};
    };
    try {
      const [packaged] = await Promise.all([data, code]);
      Module.getPreloadedPackage = () => packaged.buffer;
      await wasm;
    } catch (error) {
      ended = true;
      console.warn("lootline: " + error.message);
      say("lootline could not be downloaded. Check the connection, then reload the page.", [reload()]);
      return;
    }
    const game = document.createElement("script");
    game.src = RELEASE.files.js;
    document.body.append(game);
    if (!scripted && "serviceWorker" in navigator) {
      before.then(() => Promise.all(keeping)).then(registerServiceWorker, () => {});
    }
  }

  // Browsers keep sound suspended until the player touches the page; a touch counts once the
  // finger lifts, a mouse button or a key when pressed.
  function resumeSound() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running" && !stopRequested) context.resume();
  }
  for (const type of ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"])
    window.addEventListener(type, resumeSound, { capture: true, passive: true });

  // A scripted run plays on data of its own, never the player's save, and needs no lock.
  if (scripted || !channel) {
    start();
    return;
  }
  const asked = sessionStorage.getItem(TAKE_OVER) === "1";
  sessionStorage.removeItem(TAKE_OVER);
  // A tab that has just been closed may hold the lock for a moment longer.
  const askTwice = () => request({ ifAvailable: true }).then((held) => held ||
    new Promise((done) => setTimeout(done, 700)).then(() => request({ ifAvailable: true })));
  askTwice().then((held) => {
    if (held) return start();
    if (asked) return takeOver();
    say("lootline is already open in another tab or window. Playing in both would lose what one of them " +
        "keeps.", [button("Play here", () => {
      $("message").hidden = true;
      loading.classList.remove("done");
      takeOver();
    })]);
  });
})();
