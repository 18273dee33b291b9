// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal's click and the symbol's frames after it, sampled at each of the page's frames for
// 1.5 s: [ms since the click, width, height, opacity, transform]; null if that click did not
// reveal (the coin toss showed step 5 first).
const done = arguments[arguments.length - 1], label = document.getElementById('lblResult');
document.getElementById('Command2').click();
if (label.hidden) return done(null);
const frames = [], start = performance.now();
const sample = () => {
    const box = label.getBoundingClientRect(), style = getComputedStyle(label);
    frames.push([performance.now() - start, box.width, box.height, parseFloat(style.opacity), style.transform]);
    if (performance.now() - start < 1500) requestAnimationFrame(sample); else done(frames);
};
sample();
