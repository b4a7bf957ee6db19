// Runs inside lootline.js before the game starts: reads what the page was opened for, puts
// the player's data folder on IndexedDB, and reports a scripted run's result to the page.
//
//   index.html                                  the game
//   index.html?script=scripts/demo.txt&seed=7   plays a script of this site's on data of its
//                                               own, and reports how it went
//   index.html?locale=ru-RU                     as if the browser preferred that language

(function () {
  const query = new URLSearchParams(location.search);
  const script = query.get("script");
  const seed = query.get("seed");
  const locale = query.get("locale");
  // A scripted run keeps its own data, apart from the player's: a link that names a script
  // must not spend the coins of whoever opens it. Its scripts come from this site only.
  const dataDir = script ? "/scripted" : "/save";
  const scriptUrl = script && new URL(script, location.href);
  const foreign = scriptUrl && scriptUrl.origin !== location.origin;
  // Under its own name, so that the runner's messages name the script as the page was given it.
  const scriptFile = script ? "/run/" + (script.split("/").pop() || "script.txt") : "";

  Module.lootlineLocales = () =>
    locale ? [locale] : navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];

  // The animation frames the game has shown, for the page's own frame-rate reading.
  Module.framesShown = 0;

  Module.arguments = ["--data-dir", dataDir];
  if (script) Module.arguments.push("--script", scriptFile);
  if (seed) Module.arguments.push("--seed", seed);
  if (locale) Module.arguments.push("--locale", locale);

  const output = [];
  const page = Module.page || {};
  Module.print = (line) => { output.push(line); console.log(line); };
  Module.printErr = (line) => { output.push(line); console.warn(line); };

  function report(status, code) {
    if (!script) {
      if (status !== "passed" && page.failed) page.failed(output.join("\n"));
      return;
    }
    if (page.report) page.report(status, code, output.join("\n"));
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

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The data folder lives on IndexedDB. Every fsync the game makes (the preference
    // store's commits, the inventory file and its folder) writes the folder through to
    // IndexedDB before the call returns, so nothing kept is lost to a reload or a closed tab.
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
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
    if (script) {
      FS.mkdir("/run");
      addRunDependency("lootline-script");
      (foreign ? Promise.reject(new Error("scripts come from this site only")) : fetch(scriptUrl, { cache: "no-store" }))
        .then((response) => {
          if (!response.ok) throw new Error(response.status + " " + response.statusText);
          return response.arrayBuffer();
        })
        .then((body) => FS.writeFile(scriptFile, new Uint8Array(body)))
        .catch((error) => {
          // The runner then names the script it cannot read.
          Module.printErr("lootline: cannot fetch " + script + ": " + error.message);
        })
        .finally(() => removeRunDependency("lootline-script"));
    }
  });
})();
