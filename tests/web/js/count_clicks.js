// SPDX-License-Identifier: GPL-3.0-or-later
// Each click of the step button, by its event's time, once the page's own handlers have had it.
window.zorbelioClicks = [];
document.getElementById('Command2').addEventListener('click', (event) => { window.zorbelioClicks.push(event.timeStamp); });
