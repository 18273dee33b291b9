// SPDX-License-Identifier: GPL-3.0-or-later
// An expression, evaluated with the page's scripts off: the line said to a browser without
// JavaScript, its colours and whether it is on the screen, and the buttons' opacity.
(() => {
    const line = document.getElementById('noScript'), style = line && getComputedStyle(line);
    const box = line ? line.getBoundingClientRect() : null;
    return line && {text: line.textContent, colour: style.color, background: style.backgroundColor,
                    visible: box.width > 0 && box.height > 0 && style.visibility === 'visible',
                    buttons: getComputedStyle(document.getElementById('Command2')).opacity};
})()
