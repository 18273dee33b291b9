#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A language's first frame in Chromium, written in a script other than Latin: the page waits
for the cut of its font that holds the letters that frame draws, never for the whole font,
which comes after it. At that first frame, with the whole font held back by the host, the
greeting and the buttons' captions are drawn by the page's own fonts alone (none of the
system's, which would hide a letter the cut lacks) and no letter is a missing-glyph box; once
the whole font has come, it has taken the cut's place, and each of those texts is drawn to the
same pixels, so that the cut shaped them (Arabic's joined letters, Devanagari's conjuncts) as
the whole font does.

Usage: first_frame_fonts_test.py SITE_DIR   (exit 77: no Chromium here)
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
from harness.checking import SetUpFailed, check, failures  # noqa: E402
from harness.chromium import ChromiumPage  # noqa: E402
from harness.facts import TEXTS_IN, not_latin, texts_ready, unhashed  # noqa: E402
from harness.host import Server  # noqa: E402

# Before the page's own scripts: every fetch it makes, and at the frame in which it is first
# seen (in its rendering steps, before that frame's paint, after which the page fetches what
# comes after its first frame), what it had fetched, and the faces it had.
FIRST_FRAME = """
(() => {
  const fetched = [], fetch = window.fetch;
  window.fetch = (input, init) => {
    fetched.push(new URL(typeof input === 'string' ? input : input.url, location.href).pathname);
    return fetch.call(window, input, init);
  };
  (function watch() {
    requestAnimationFrame(() => {
      const main = document.getElementById('frmMain'), shown = document.getElementById('messageShown');
      if (!main || getComputedStyle(main).visibility === 'hidden') return watch();
      window.zorbelioFirstFrame = {text: shown.textContent, fetched: [...fetched],
        faces: [...document.fonts].filter((f) => f.status === 'loaded').map((f) => f.family)};
    });
  })();
})();"""

# Each text drawn on a canvas in the font of the element that shows it: its picture, unhinted
# (a hinter's look at each font's own set of glyphs moves a pixel here and there, whatever the
# glyphs and their places), and its letters that are drawn as a code point no font has (U+0378)
# is: a missing-glyph box.
DRAWN = r"""
const [texts, done] = arguments;
document.fonts.ready.then(() => {
  const canvas = document.createElement('canvas'), size = 32;
  const context = canvas.getContext('2d', {willReadFrequently: true});
  const picture = (font, text, direction) => {
    context.font = font;
    canvas.width = Math.ceil(context.measureText(text).width) + 2 * size;
    canvas.height = 2 * size;
    context.font = font; context.direction = direction; context.textBaseline = 'middle';
    context.textRendering = 'geometricPrecision';
    context.fillText(text, size, size);
    return context.getImageData(0, 0, canvas.width, canvas.height).data.join();
  };
  const pictures = {}, boxes = [];
  for (const [id, text] of texts) {
    const style = getComputedStyle(document.getElementById(id));
    const font = `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`;
    const missing = picture(font, '\u0378', 'ltr');
    for (const c of new Set(text)) {
      if (!/[\s\p{Cf}\p{Cc}]/u.test(c) && picture(font, c, 'ltr') === missing) boxes.push([id, c]);
    }
    pictures[text] = picture(font, text, style.direction);
  }
  done({pictures, boxes});
});"""


def first_frame_cuts(site):
    """The languages whose first frame has a cut of its own, by code: each cut's path and the
    paths of the fonts of the language that come after its first frame (its file's
    laterFonts), unhashed, as the server records requests."""
    cuts = {}
    for path in glob.glob(os.path.join(site, "fonts", "*-first-*.woff2")):
        name = unhashed(os.path.basename(path))
        code = name[:-len(".woff2")].split("-first-")[1]
        cuts.setdefault(code, {"cuts": set()})["cuts"].add(f"/fonts/{name}")
    for code, files in cuts.items():
        texts = next(path for path in glob.glob(os.path.join(site, "lang", f"{code}.*.json"))
                     if unhashed(os.path.basename(path)) == f"{code}.json")
        with open(texts, encoding="utf-8") as f:
            files["later"] = {"/" + unhashed(font["file"]) for font in json.load(f)["laterFonts"]}
    return cuts


def platform_fonts(page, selector):
    """The fonts Chromium draws an element's text with: (family, whether it is the page's own)."""
    root = page.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
    node = page.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
    fonts = page.cdp("CSS.getPlatformFontsForNode", {"nodeId": node})["fonts"]
    return [(font["familyName"], font["isCustomFont"]) for font in fonts]


def first_frame_in(site, code, files):
    texts = TEXTS_IN[code]
    shown = [("messageShown", texts["greeting"]), ("Command2", texts["stepCaption"]),
             ("Command1", texts["exitCaption"])]
    server = Server(site)
    for path in files["later"]:
        server.fault(path, "stall")  # the fonts after the first frame held back, until lifted
    page = ChromiumPage(server.origin + "/")
    try:
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_FRAME})
        page.navigate(f"{server.origin}/?lingua={code}")
        if not page.wait(lambda: page.js("return window.zorbelioFirstFrame || null"),
                         f"{code}: the page was never seen", seconds=20):
            return
        first = page.js("return window.zorbelioFirstFrame")
        fonts = {unhashed(path) for path in first["fetched"] if path.startswith("/fonts/")}
        check(files["cuts"] <= fonts and not fonts & files["later"],
              f"{code}: before its first frame the page fetched the fonts {sorted(fonts)}, not its first frame's "
              f"{sorted(files['cuts'])} without {sorted(files['later'])}")
        if not check(first["text"] == texts["greeting"], f"{code}: the first frame showed {first['text']!r}, "
                     f"not the greeting {texts['greeting']!r}"):
            return
        check(page.js("return document.documentElement.lang") == texts["tag"],
              f"{code}: the first frame is not in {code}")
        page.cdp("DOM.enable")
        page.cdp("CSS.enable")
        for element, _ in shown:
            drawn = platform_fonts(page, f"#{element}")
            check(drawn and all(custom and family.startswith("Zorbelio ") for family, custom in drawn),
                  f"{code}: at the first frame #{element} is drawn with {drawn}, not the page's own fonts alone")
        cut = page.js_async(DRAWN, shown)
        check(not cut["boxes"], f"{code}: at the first frame drawn as missing glyphs: {cut['boxes']}")
        # The fonts after the first frame let come: the module starts once they are in.
        server.lift()
        if not page.wait(lambda: page.started(), f"{code}: once its fonts came, the module did not start", seconds=20):
            return
        # Each cut's family, by its faces there now: its whole font alone.
        faces = page.js("""return window.zorbelioLanguage.files.fonts.filter((f) => f.file.includes('-first-'))
            .map((f) => [f.family, [...document.fonts].filter((face) => face.family.replace(/"/g, '') === f.family)
                                    .map((face) => face.status)])""")
        check(faces and all(statuses == ["loaded"] for _, statuses in faces),
              f"{code}: the faces of the first frame's cuts' families, once the whole fonts came: {faces}, "
              "not one each")
        whole = page.js_async(DRAWN, shown)
        differ = [text for text in whole["pictures"] if whole["pictures"][text] != cut["pictures"].get(text)]
        check(not differ, f"{code}: the whole font draws {differ} otherwise than the first frame's cut did")
    finally:
        page.quit()
        server.close()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    if not ChromiumPage.available():
        print("SKIP: Chromium or chromedriver is not installed (scripts/install-deps test installs them)")
        return 77
    if not texts_ready():
        return 1
    cuts = first_frame_cuts(site)
    check(set(cuts) == not_latin(), f"the languages with a cut of their first frame's letters: {sorted(cuts)}, not "
          f"those written in a script other than Latin, {sorted(not_latin())}")
    try:
        for code in sorted(cuts):
            first_frame_in(site, code, cuts[code])
    except SetUpFailed as failure:
        check(False, f"could not set up the case: {failure}")
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    print(f"{', '.join(sorted(cuts))}: each first frame waited for its cut alone, drawn in the page's own fonts with "
          "no missing glyph, and to the same pixels by the whole font after it", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
