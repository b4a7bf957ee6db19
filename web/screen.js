// Runs inside lootline.js before the game: what the game learns of the screen around its
// canvas (engine/web/screen_device.cpp, engine/web/frame_pacer.cpp).
//
// - The render scale: canvas pixels per CSS pixel. At most 2, so that a phone of pixel ratio 3
//   draws 2.25 times fewer pixels than its screen has; lowered while frames come slower than
//   the display's, until they keep its pace.
// - The safe areas (notch, rounded corners, home bar) from CSS env(safe-area-inset-*), which
//   the page may override with --lootline-safe-top (-right, -bottom, -left).
// - The keyboard: a real input element laid over the game's focused text field, unseen, so
//   that a phone opens its keyboard; what the player types, composes or deletes there
//   becomes the field's text, and closing the keyboard (or Enter) ends the edit.
(function () {
  const MAX_SCALE = 2;
  const MIN_SCALE = 1;
  const WINDOW = 60;  // frames measured before the scale is judged
  const WARM_UP = 5000;  // ms after the first frame before the first judgement
  // Frames this much longer than the display's own are too slow: below 52 a second at 60 Hz.
  const SLOW = 1.15;

  const screen = {};
  Module.screen = screen;
  const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];

  // The display's frame, measured while the page shows only its loading bar.
  let period = 1000 / 60;
  const probe = [];
  requestAnimationFrame(function step(time) {
    probe.push(time);
    if (probe.length < 31) requestAnimationFrame(step);
    else period = median(probe.slice(1).map((t, i) => t - probe[i]));
  });

  // What costs a large canvas is mostly the browser's own drawing of it, after the game's
  // frame: so the time between the frames shown is what is judged, not the game's work.
  let scale = Math.min(window.devicePixelRatio || 1, MAX_SCALE);
  let lastShown = 0;
  let firstShown = 0;
  let slowWindows = 0;
  let settling = false;
  const gaps = [];
  screen.renderScale = () => Math.min(window.devicePixelRatio || 1, scale);
  screen.frameShown = (shown) => {
    // The first seconds load and convert every picture the first pages show, at any scale.
    if (!firstShown) firstShown = shown;
    if (shown - firstShown < WARM_UP) return;
    if (lastShown) gaps.push(shown - lastShown);
    lastShown = shown;
    if (gaps.length < WINDOW) return;
    const frame = median(gaps);
    gaps.length = 0;
    screen.measured = { frame, period, scale: screen.renderScale() };
    // The frames just after a change pay for the new canvas.
    if (settling) {
      settling = false;
      return;
    }
    // Twice running: one page's pictures loading is not a slow screen.
    slowWindows = frame > SLOW * period ? slowWindows + 1 : 0;
    if (slowWindows >= 2 && screen.renderScale() > MIN_SCALE) {
      scale = Math.max(MIN_SCALE, screen.renderScale() * 0.75);
      slowWindows = 0;
      settling = true;
      // SDL reads the ratio again on a resize, and sizes the canvas to it.
      window.dispatchEvent(new Event("resize"));
    }
  };

  let insets = null;
  window.addEventListener("resize", () => { insets = null; });
  screen.safeArea = () => {
    if (insets) return insets;
    const probe = document.createElement("div");
    probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;" +
      ["left", "top", "right", "bottom"].map((side) =>
        `padding-${side}:var(--lootline-safe-${side},env(safe-area-inset-${side},0px));`).join("");
    document.body.appendChild(probe);
    const style = getComputedStyle(probe);
    insets = ["left", "top", "right", "bottom"].map((side) => parseFloat(style["padding-" + side]) || 0);
    probe.remove();
    return insets;
  };

  let input = null;
  let open = false;
  let closed = false;
  let edit = null;
  function element() {
    if (input) return input;
    input = document.createElement("input");
    input.id = "lootline-keyboard";
    input.type = "text";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.setAttribute("autocapitalize", "off");
    input.setAttribute("autocorrect", "off");
    input.setAttribute("enterkeyhint", "done");
    input.setAttribute("aria-label", "the game's text field");
    // Unseen over the field, whose text the game draws; 16 px keeps a phone from zooming in.
    // Taps go through it to the game, which says where the focus is.
    input.style.cssText = "position:fixed;opacity:0;pointer-events:none;font-size:16px;border:0;padding:0;margin:0;" +
      "background:transparent;color:transparent;caret-color:transparent;outline:none;";
    input.addEventListener("input", () => {
      const caret = input.selectionStart;
      edit = { text: input.value, caret: caret === null ? input.value.length : caret };
    });
    // The keys belong to the input here: SDL, listening on the window, would type them twice.
    for (const type of ["keydown", "keypress", "keyup"]) {
      input.addEventListener(type, (event) => {
        event.stopPropagation();
        if (type === "keydown" && event.key === "Enter" && !event.isComposing) input.blur();
      });
    }
    input.addEventListener("blur", () => {
      if (open) closed = true;
      open = false;
      covered = false;
    });
    document.body.appendChild(input);
    return input;
  }

  // A phone's keyboard takes height from the visual viewport while it shows. Given back with
  // the input still focused (Android's back key hides the keyboard so), it was closed.
  let fullHeight = 0;
  let covered = false;
  if (window.visualViewport) {
    visualViewport.addEventListener("resize", () => {
      if (!open) return;
      if (visualViewport.height < fullHeight * 0.85) covered = true;
      else if (covered && visualViewport.height >= fullHeight * 0.95) input.blur();
    });
  }

  screen.openKeyboard = (text, x, y, width, height) => {
    const field = element();
    if (!covered) fullHeight = window.visualViewport ? visualViewport.height : innerHeight;
    Object.assign(field.style, { left: x + "px", top: y + "px", width: width + "px", height: height + "px" });
    field.value = text;
    edit = null;
    closed = false;
    open = true;
    field.focus({ preventScroll: true });
    field.setSelectionRange(text.length, text.length);
    // A browser that opens its keyboard only inside a touch (Safari) gets it at the next one.
    if (document.activeElement !== field) {
      window.addEventListener("touchend", () => { if (open) field.focus({ preventScroll: true }); },
        { once: true, capture: true });
    }
  };
  screen.closeKeyboard = () => {
    open = false;
    if (input && document.activeElement === input) input.blur();
  };
  screen.showText = (text) => { if (input && input.value !== text) input.value = text; };
  screen.keyboardClosed = () => {
    const was = closed;
    closed = false;
    return was;
  };
  screen.takeEdit = () => {
    const taken = edit;
    edit = null;
    return taken;
  };
})();
