// SPDX-License-Identifier: GPL-3.0-or-later
// The symbols font as the page gets it for a version (arguments: the version, the font's hashed
// name as a regular expression, the version's parameter), by the name the page has it under:
// its SHA-256, in hexadecimal.
const done = arguments[arguments.length - 1];
const name = [...document.scripts].map(s => s.textContent.match(new RegExp(arguments[1])))
    .filter(m => m)[0][0];
fetch(name + '?' + arguments[2] + '=' + arguments[0]).then(r => r.arrayBuffer())
    .then(b => crypto.subtle.digest('SHA-256', b))
    .then(h => done([...new Uint8Array(h)].map(x => x.toString(16).padStart(2, '0')).join('')),
          e => done('failed: ' + e));
