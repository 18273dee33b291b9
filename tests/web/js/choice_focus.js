// SPDX-License-Identifier: GPL-3.0-or-later
// The focused link of the choice of language: its language, whether it shows whole inside the
// choice's room, and how far the room has scrolled.
const a = document.activeElement, nav = document.getElementById('languages');
const b = a.getBoundingClientRect(), room = nav.getBoundingClientRect();
return {code: a.hreflang || a.id, inside: b.top >= room.top - 0.5 && b.bottom <= room.bottom + 0.5,
        scrolled: nav.scrollTop}
