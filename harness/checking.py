# SPDX-License-Identifier: GPL-3.0-or-later
"""What a run has found: each check that failed, said as it fails and kept in `failures`; and
SetUpFailed, for a case that could not be set up."""

failures = []


class SetUpFailed(Exception):
    """A check could not set up its case (a window that does not take its size, a page that
    does not start): the check cannot go on, and fails, saying what it expected and saw."""


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, flush=True)
    return condition


def verdict():
    """A run's exit status: 0 with no failure, else 1, its failures counted."""
    if failures:
        print(f"{len(failures)} failures", flush=True)
        return 1
    return 0
