// The empty page draws into the page's one canvas.
Module.canvas = document.getElementById("canvas");
