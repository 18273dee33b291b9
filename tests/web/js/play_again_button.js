// SPDX-License-Identifier: GPL-3.0-or-later
// After ESCI: the ended line's box, and the button to play again as it is shown and named.
const box = (e) => { const b = e.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; };
const line = document.getElementById('ended'), again = document.getElementById('playAgain');
return again && {line: box(line), again: box(again), tag: again.tagName, name: again.textContent,
                 label: again.getAttribute('aria-label'), unseen: !!again.closest('[aria-hidden=true],[hidden]'),
                 cut: again.scrollWidth > again.clientWidth + 1 || again.scrollHeight > again.clientHeight + 1,
                 face: getComputedStyle(again).backgroundColor, colour: getComputedStyle(again).color};
