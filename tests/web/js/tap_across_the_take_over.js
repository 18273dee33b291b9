// SPDX-License-Identifier: GPL-3.0-or-later
// A double tap across the module's take-over: a press of PROVACI kept by the boot script just
// before the module takes the page over, and its second press, to the module, at once after.
const step = document.getElementById('Command2'), takeOver = window.zorbelioTakeOver;
window.zorbelioTakeOver = () => {
    step.click();
    setTimeout(() => step.click(), 0);
    return takeOver();
};
