// SPDX-License-Identifier: GPL-3.0-or-later
// The wait for the next animation frame with no click at all.
const done = arguments[arguments.length - 1], count = arguments[0];
const times = [];
function wait() {
  const start = performance.now();
  requestAnimationFrame(() => {
    times.push(performance.now() - start);
    if (times.length < count) setTimeout(wait, 0); else done(times);
  });
}
wait();
