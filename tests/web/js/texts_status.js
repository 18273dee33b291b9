// SPDX-License-Identifier: GPL-3.0-or-later
// The status the page's language file is answered with now, as of a version (or 'failed').
const done = arguments[1];
fetch(window.zorbelioLanguage.files.texts.file + '?v=' + arguments[0]).then((r) => done(r.status),
                                                                         () => done('failed'));
