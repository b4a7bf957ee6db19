// Runs inside lootline.js before the game starts: turns what the page (start.js) was opened
// for into the game's arguments, puts the player's data folder on IndexedDB, and reports a
// scripted run's result to the page.
//
//   index.html                                  the game
//   index.html?script=scripts/demo.txt&seed=7   plays a script from the game's folder on data
//                                               of its own, and reports how it went
//   ...&locale=ru-RU                            a scripted run as if the browser preferred that
//                                               language

(function () {
  const visit = Module.visit;
  // A scripted run keeps its own data, apart from the player's: a link that names a script
  // must not spend the coins of whoever opens it.
  const dataDir = visit.scripted ? "/scripted" : "/save";
  // Under its own name, so that the runner's messages name the script; only a file name's
  // characters, as the link chose it.
  const scriptFile = visit.scripted
    ? "/run/" + ((visit.script.split("/").pop() || "script.txt").replace(/[^\w.-]/g, "_"))
    : "";

  // A plain visit plays in the player's language (stored, or at the first start the
  // browser's); a link's locale never reaches the save.
  Module.lootlineLocales = () =>
    visit.locale ? [visit.locale] : navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];

  // A copy of the save the player chose goes in before the game starts (start.js).
  const copyFile = "/run/copy.lootline";
  if (visit.copy) {
    Module.arguments = ["import", copyFile, "--data-dir", dataDir];
  } else {
    Module.arguments = ["--data-dir", dataDir];
    if (visit.scripted) Module.arguments.push("--script", scriptFile);
    if (visit.seed !== null) Module.arguments.push("--seed", visit.seed);
    if (visit.locale) Module.arguments.push("--locale", visit.locale);
  }

  const output = [];
  const page = Module.page;
  Module.print = (line) => { output.push(line); console.log(line); };
  Module.printErr = (line) => { output.push(line); console.warn(line); };

  function report(status, code) {
    if (visit.copy) page.loaded(code, output.join("\n"));
    else if (visit.scripted) page.report(status, code, output.join("\n"));
    else if (status !== "passed") page.failed();
  }
  const finish = (code) => report(code === 0 ? "passed" : "failed", code);
  // The game's main() gives way to the browser at every frame, so the first time it "returns"
  // it has only paused; its real exit code comes when the last of its waits is over.
  Module.quit = (code, toThrow) => {
    if (Asyncify.currData) Asyncify.whenDone().then(finish, (error) => Module.onAbort(error));
    else finish(code);
    throw toThrow;
  };
  Module.onAbort = (what) => { output.push("aborted: " + what); report("failed", -1); };

  // A browser may clear a site's storage when its disk runs low. Once the save holds a kept
  // item (the inventory file, Date.xml, names one), the page asks it to keep the storage for
  // good: once a visit, since some browsers ask the player. `Module.saveKept` then tells
  // whether the browser agreed.
  let askedToKeep = false;
  function askToKeepSave() {
    if (askedToKeep || !navigator.storage || !navigator.storage.persist) return;
    const inventory = FS.analyzePath(dataDir + "/Date.xml");
    if (!inventory.exists || !FS.readFile(inventory.path, { encoding: "utf8" }).includes("<InventoryDrop")) return;
    askedToKeep = true;
    navigator.storage.persisted()
      .then((kept) => kept || navigator.storage.persist())
      .then((kept) => { Module.saveKept = kept; }, () => { Module.saveKept = false; });
  }

  // The settings page's "download a copy": a file the game wrote, handed to the browser's
  // downloads.
  Module.downloadFile = (path, name) => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: "application/octet-stream" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  };

  // What the first frame does not need comes after it, in packages of their own (start.js
  // downloads them); the game asks here before it reads a picture or a sound, and one of those
  // waits until all of its package is in place.
  const later = Module.later;
  const inPlace = later.map(() => null);
  const packageOf = new Map();
  later.forEach((part, i) => { for (const file of part.files) packageOf.set(file.filename, i); });
  Module.fileArrived = (path) => inPlace[packageOf.get(PATH_FS.resolve(path))] ?? Promise.resolve();

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => later.forEach((part, i) => {
    inPlace[i] = part.body.then((body) => {
      for (const file of part.files) {
        const at = file.filename.lastIndexOf("/");
        FS.mkdirTree(file.filename.slice(0, at));
        FS.createDataFile(file.filename.slice(0, at), file.filename.slice(at + 1),
                          body.subarray(file.start, file.end), true, false, true);
      }
    }, (error) => {
      // The page says so; the game draws what is missing as placeholders, and plays no sound.
      Module.printErr("lootline: cannot download the rest of the pictures and sounds (" + error.message + ")");
    });
  }));
  Module.preRun.push(() => {
    // The data folder lives on IndexedDB. Every fsync the game makes (the preference
    // store's commits, the inventory file and its folder) writes the folder through to
    // IndexedDB before the call returns, so nothing kept is lost to a reload or a closed tab.
    // Once this tab has handed the game to another, it writes nothing more over that one's.
    const syncfs = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, done) =>
      Module.handedOver && !populate ? done(new Error("the game is open in another tab"))
        : syncfs(mount, populate, (error) => { if (!error && !populate) askToKeepSave(); done(error); });
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    if (visit.copy) {
      FS.mkdir("/run");
      FS.writeFile(copyFile, visit.copy);
    }
    addRunDependency("lootline-save");
    FS.syncfs(true, (error) => {
      if (error) {
        // Writing an empty folder back would delete the save we could not read: this visit
        // plays in memory only, and the save stays as it was for the next.
        Module.printErr("lootline: cannot read the saved game (" + error + "); " +
                        "this visit's progress will not be kept");
        FS.unmount(dataDir);
      }
      removeRunDependency("lootline-save");
    });
    if (visit.scripted && !visit.copy) {
      FS.mkdir("/run");
      addRunDependency("lootline-script");
      // From the game's own folder only, and never through a redirect, which could lead anywhere.
      (visit.scriptUrl ? fetch(visit.scriptUrl, { cache: "no-store", redirect: "error", credentials: "same-origin" })
                       : Promise.reject(new Error("scripts come from the game's own folder only")))
        .then((response) => {
          if (!response.ok) throw new Error(response.status + " " + response.statusText);
          return response.arrayBuffer();
        })
        .then((body) => FS.writeFile(scriptFile, new Uint8Array(body)))
        .catch((error) => {
          // The runner then names the script it cannot read.
          Module.printErr("lootline: cannot fetch " + visit.script + ": " + error.message);
        })
        .finally(() => removeRunDependency("lootline-script"));
    }
  });
})();
