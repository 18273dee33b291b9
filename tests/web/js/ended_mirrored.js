// SPDX-License-Identifier: GPL-3.0-or-later
// After ESCI: the button to play again's and the ended line's left and right edges, and the
// line's alignment.
const again = document.getElementById('playAgain').getBoundingClientRect();
const line = document.getElementById('ended'), box = line.getBoundingClientRect();
return {again: [again.left, again.right], line: [box.left, box.right], align: getComputedStyle(line).textAlign}
