// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the step button at the benchmark's pace, a player's pace after the one before.
let pressedAt = performance.now();
const press = (button) => {
  pressedAt = Math.max(pressedAt + @INTERVAL@, performance.now());
  const click = new MouseEvent('click', {bubbles: true, cancelable: true, view: window});
  Object.defineProperty(click, 'timeStamp', {value: pressedAt});
  button.dispatchEvent(click);
};
