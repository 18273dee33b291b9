// SPDX-License-Identifier: GPL-3.0-or-later
// Each key pressed on the step button: its key, whether a repeat, whether refused.
window.zorbelioKeys = [];
document.getElementById('Command2').addEventListener('keydown',
    (event) => zorbelioKeys.push([event.key, event.repeat, event.defaultPrevented]));
