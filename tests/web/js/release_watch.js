// SPDX-License-Identifier: GPL-3.0-or-later
// The step button's next key release, marked once the page has seen it (after all the key's
// repeats).
window.zorbelioReleased = false;
document.getElementById('Command2').addEventListener('keyup', () => { window.zorbelioReleased = true; }, { once: true });
