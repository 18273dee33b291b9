// SPDX-License-Identifier: GPL-3.0-or-later
// Each family of the language's first-frame cuts, with the status of each of its faces now.
return window.zorbelioLanguage.files.fonts.filter((f) => f.file.includes('-first-'))
    .map((f) => [f.family, [...document.fonts].filter((face) => face.family.replace(/"/g, '') === f.family)
                            .map((face) => face.status)])
