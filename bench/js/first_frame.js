// SPDX-License-Identifier: GPL-3.0-or-later
// The first frame of the greeting: first contentful paint, or the frame that first had it.
const done = arguments[arguments.length - 1];
new PerformanceObserver((list, observer) => {
  const paint = list.getEntries().find((e) => e.name === 'first-contentful-paint');
  if (paint) { observer.disconnect(); done(Math.max(paint.startTime, window.greetedFrame)); }
}).observe({type: 'paint', buffered: true});
