// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser needs done in JavaScript: keep the page's own files for offline play; start
// the module after the first frame, which shows the greeting; keep the presses of the buttons
// made until the module is there, for it to carry out; and tell the module of a new pixel
// ratio (a window moved to another screen), which a browser reports as no resize.
"use strict";
(() => {
  if ("serviceWorker" in navigator) {
    window.addEventListener("load", () => { navigator.serviceWorker.register("sw.js").catch(() => {}); });
  }

  const pressed = { steps: 0, exit: false };
  const press = (event) => {
    if (event.currentTarget.id === "Command1") pressed.exit = true; else pressed.steps++;
  };
  // A held key presses once, as the module does.
  const held = (event) => { if (event.repeat && (event.key === "Enter" || event.key === " ")) event.preventDefault(); };
  const buttons = ["Command2", "Command1"].map((id) => document.getElementById(id));
  for (const button of buttons) {
    button.addEventListener("click", press);
    button.addEventListener("keydown", held);
  }
  // Called once by the module when its own handlers take over: what was pressed until then.
  window.zorbelioTakeOver = () => {
    for (const button of buttons) {
      button.removeEventListener("click", press);
      button.removeEventListener("keydown", held);
    }
    delete window.zorbelioTakeOver;
    return pressed;
  };

  // The module once the greeting is on the screen in its font: fetched and started before,
  // it would hold the first frame back. Its code and its loader are fetched side by side.
  // Until then the page is busy (aria-busy), and the presses wait for it.
  const message = document.getElementById("messageShown");
  const loadModule = () => {
    const wasm = Object.assign(document.createElement("link"),
      { rel: "preload", href: "zorbelio.wasm", as: "fetch", type: "application/wasm", crossOrigin: "anonymous" });
    document.head.appendChild(wasm);
    document.body.appendChild(Object.assign(document.createElement("script"), { src: "zorbelio.js" }));
  };
  // The first frame is known from the browser's paint timing, or else guessed: the frame
  // after the greeting's font has come.
  const paintTiming = typeof PerformanceObserver === "function" && PerformanceObserver.supportedEntryTypes &&
    PerformanceObserver.supportedEntryTypes.includes("paint");
  if (paintTiming) {
    new PerformanceObserver((list, observer) => {
      if (list.getEntriesByName("first-contentful-paint").length === 0) return;
      observer.disconnect();
      loadModule();
    }).observe({ type: "paint", buffered: true });
  } else {
    document.fonts.load(getComputedStyle(message).font, message.textContent)
      .catch(() => {})
      .then(() => requestAnimationFrame(() => setTimeout(loadModule, 0)));
  }

  const followRatio = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", () => {
      window.dispatchEvent(new Event("resize"));
      followRatio();
    }, { once: true });
  };
  followRatio();
})();
