# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows the checks open the page at, each list once, by a name of its own: sizes in CSS
pixels (width, height), upright unless the list says otherwise; viewports with a device pixel
ratio too. The window a page opens at by default is harness.page.WINDOW."""

# The screens group in every engine (screens.screens): phones and tablets upright, and lying
# (turned) for screens_turned.
PHONES_AND_TABLETS = [(320, 480), (360, 640), (390, 844), (768, 1024), (820, 1180)]
# And before them, the 12 multiples alike at pixel ratios 1, 2 and 3.
AT_EACH_RATIO = [(1280, 800, 1), (1920, 1080, 2), (360, 640, 3)]

# Chromium's phones and tablets with touch, each upright and lying (screens.page_compact and
# page_tablets).
PHONES = [(320, 480), (360, 640), (360, 780), (390, 844), (412, 915)]
TABLETS = [(768, 1024), (820, 1180), (1024, 1366)]

# The sizes the ended page is seen at (ending.ending): phones and tablets upright and lying,
# the design, a large screen.
ENDED_SIZES = [(320, 480), (390, 844), (844, 390), (768, 1024), (1024, 768), (800, 600), (1920, 1080)]

# Each arrangement every language's texts are fitted at (languages.page_fits): the design, a
# larger window and a large screen; phones upright and lying, the smallest among them (where
# the choice of language scrolls); tablets upright.
FIT_SIZES = [(800, 600), (1280, 800), (1920, 1080), (320, 480), (480, 320), (360, 640), (390, 844), (412, 915),
             (640, 360), (844, 390), (768, 1024), (820, 1180)]

# The arrangements Arabic's page is mirrored at (languages.page_mirrored).
MIRROR_SIZES = [(1280, 800), (800, 600), (360, 640), (640, 360), (768, 1024)]
