// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline's click: the same 200 texts drawn anew on a canvas, and 100 cells renamed.
const done = arguments[arguments.length - 1], count = arguments[0];
const scale = Math.min(innerWidth / 800, innerHeight / 600), ratio = devicePixelRatio;
const canvas = document.createElement('canvas');
canvas.style.cssText = `position: absolute; left: 0; top: 0; width: ${620 * scale}px; height: ${530 * scale}px`;
canvas.width = Math.round(620 * scale * ratio);
canvas.height = Math.round(530 * scale * ratio);
document.body.appendChild(canvas);
const button = document.querySelector('button'), context = canvas.getContext('2d');
// And the grid a reader walks: 100 cells over the canvas, renamed at each click.
const cells = [];
for (let n = 0; n < 100; n++) {
  const cell = document.createElement('div');
  cell.style.cssText = `position: absolute; left: ${100 * (n % 6) * scale}px; top: ${30 * Math.floor(n / 6) * scale}px;` +
    ` width: ${100 * scale}px; height: ${30 * scale}px; color: transparent; overflow: hidden`;
  document.body.appendChild(cell);
  cells.push(cell);
}
const symbols = [...'\u264B\u264C\u264D\u264E\u264F\u2650\u2651\u2652\u2653\u25CF\u25A0\u25A1'];
const pixels = Math.round(Math.round(27 * scale) * ratio);
button.addEventListener('click', () => {
  for (let n = 0; n < 100; n++) cells[n].textContent = `${n} ${symbols[Math.floor(Math.random() * symbols.length)]}`;
  context.clearRect(0, 0, canvas.width, canvas.height);
  for (const [font, fill, dx] of [[`bold ${pixels}px sans-serif`, '#fff', 0], [`bold ${pixels}px serif`, '#ff0', 50]]) {
    context.font = font;
    context.fillStyle = fill;
    for (let n = 0; n < 100; n++) {
      const text = dx ? symbols[Math.floor(Math.random() * symbols.length)] : ` ${n} `;
      context.fillText(text, Math.round((100 * (n % 6) + dx) * scale * ratio), Math.round((30 * Math.floor(n / 6) + 24) * scale * ratio));
    }
  }
});
const work = [];
function click() {
  const start = performance.now();
  button.click();
  document.body.getBoundingClientRect();
  work.push(performance.now() - start);
  if (work.length < count) requestAnimationFrame(() => setTimeout(click, 0)); else done(work);
}
click();
