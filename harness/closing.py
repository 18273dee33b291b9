# SPDX-License-Identifier: GPL-3.0-or-later
"""What a test starts and must end whatever happens (a server, an X server): ended by close()
when its `with` is left."""


class Closing:
    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
