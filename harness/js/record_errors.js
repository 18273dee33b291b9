// SPDX-License-Identifier: GPL-3.0-or-later
// What the page throws from now on, kept for errors() where the driver gives no console.
window.zorbelioTestErrors = [];
addEventListener('error', (e) => zorbelioTestErrors.push(e.message));
addEventListener('unhandledrejection', (e) => zorbelioTestErrors.push(String(e.reason)));
