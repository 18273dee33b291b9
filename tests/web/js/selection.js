// SPDX-License-Identifier: GPL-3.0-or-later
// Each element's (by id, or else by selector) user-select and -webkit-touch-callout, 'none' where
// the engine knows no callout.
return arguments[0].map((id) => {
    const e = document.getElementById(id) || document.querySelector(id), style = getComputedStyle(e);
    return [id, style.userSelect || style.webkitUserSelect,
            CSS.supports('-webkit-touch-callout', 'none') ? style.webkitTouchCallout : 'none'];
});
