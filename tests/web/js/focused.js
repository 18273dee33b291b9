// SPDX-License-Identifier: GPL-3.0-or-later
// The focused element, its frame, and whether the browser counts its focus as the keyboard's.
const a = document.activeElement, style = getComputedStyle(a);
return [a.id || a.hreflang, style.outlineStyle, style.outlineColor, a.matches(':focus-visible')];
