# SPDX-License-Identifier: GPL-3.0-or-later
"""An X server of the caller's own, on a display it picks itself (xvfb.sh does the same for
the shell)."""
import os
import subprocess

from harness.closing import Closing


class Xvfb(Closing):
    """An X server of the test's own, on a display it picks itself."""

    def __init__(self, size="1920x1200"):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", f"{size}x24",
                                         "-nolisten", "tcp"], pass_fds=[write],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()
