// SPDX-License-Identifier: GPL-3.0-or-later
// Reveals, each from a new turn, and the frames of the symbol's motion; then 60 at rest.
const done = arguments[arguments.length - 1], reveals = arguments[0];
const button = document.getElementById('Command2'), label = document.getElementById('lblResult');
const moving = [], resting = [];
@PRESS@
function frames(into, more, then) {
  requestAnimationFrame((start) => setTimeout(() => {
    into.push(performance.now() - start);
    if (more()) frames(into, more, then); else then();
  }, 0));
}
function reveal(left) {
  if (!left) return frames(resting, () => resting.length < 60, () => done([moving, resting]));
  press(button);  // a new turn: its table shown, as a player sees it, before the next clicks
  setTimeout(() => {
    while (label.hidden) press(button);
    frames(moving, () => label.style.transform !== '', () => reveal(left - 1));
  }, 300);
}
reveal(reveals);
