// SPDX-License-Identifier: GPL-3.0-or-later
// One click on the step button at the start of a turn, to the frame that shows the new table.
const done = arguments[arguments.length - 1];
const button = document.getElementById('Command2');
const times = [], work = [];
@PRESS@
function turn() {
  while (button.textContent === @DONE@) press(button);  // the rest of the turn, untimed
  const start = performance.now();
  press(button);
  document.body.getBoundingClientRect();  // style and layout for the new table, now
  work.push(performance.now() - start);
  requestAnimationFrame(() => {
    times.push(performance.now() - start);
    if (times.length < arguments_count) setTimeout(turn, 0); else done([times, work]);
  });
}
const arguments_count = arguments[0];
turn();
