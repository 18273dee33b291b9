// SPDX-License-Identifier: GPL-3.0-or-later
// The head's script: the language the address asks for (?lingua=CODE, by the core's rule, which
// languageFor() in core/language.h reads a request by: each language as [its language part,
// its regions, its code] in @LANGUAGE_TABLE@), as <html lang> by its tag (and <html dir>, right
// to left for a language written so, @RIGHT_TO_LEFT@, which mirrors the stylesheet's
// arrangements), and the page kept unseen until the boot script has put its texts in, so that
// no Italian shows first; and that language's files (@LANGUAGE_FILES@: its texts, the fonts of
// the letters its first frame draws) asked for at once, before the rest of the page has come,
// for the boot script to take (zorbelioLanguage): each with its hash, which the boot script
// checks, and the version the page is of (both filled in when the site is finished). Should the
// boot script never take the page over, it is shown as it is, once it has all been read.
// The page's writer puts it in without these lines.
(() => {
  const lingua = ((request) => { const [own, region] = String(request || "").split(/[.@]/)[0].toLowerCase().split(/[-_]/); const same = @LANGUAGE_TABLE@.filter((known) => own && known[0] === own); const exact = same.find((known) => region && known[1].includes(region)); return (exact || same[0] || ["", [], "@ITALIAN_CODE@"])[2]; })(new URLSearchParams(location.search).get("lingua"));
  if (lingua === "@ITALIAN_CODE@") return;
  const root = document.documentElement;
  const files = @LANGUAGE_FILES@[lingua];
  root.lang = files.tag || lingua;
  if (@RIGHT_TO_LEFT@.includes(lingua)) root.dir = "rtl";
  root.classList.add("translating");
  const aborter = typeof AbortController === "function" ? new AbortController() : null;
  const subtle = typeof crypto === "object" && crypto.subtle;
  const early = [files.texts, ...files.fonts].map((file) => fetch(file.file + "@VERSIONED@", {
    credentials: "same-origin", signal: aborter ? aborter.signal : undefined,
    integrity: subtle ? undefined : file.integrity }));
  for (const answer of early) answer.catch(() => {});  // the boot script's to judge
  const language = { dir: root.dir, files, early, aborter, taken: false };
  window.zorbelioLanguage = language;
  document.addEventListener("DOMContentLoaded", () => {
    if (!language.taken) root.classList.remove("translating");
  });
})();
