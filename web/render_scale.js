// SDL sizes the canvas at the CSS size times this ratio: the page's render scale
// (web/screen.js), which may draw fewer pixels than the device has when frames run long.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    return Module.screen ? Module.screen.renderScale() : (window.devicePixelRatio || 1);
  },
});
