"""soak.py BUILD_FOLDER CHECK [COUNT]: runs one of the long checks of scripts/soak on every core."""

import sys

from days import days
from fights import balance, monkey, stages
from kills import kills
from leaks import battles, patrol, tab

CHECKS = {check.__name__: check for check in (kills, monkey, balance, stages, battles, patrol, tab, days)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[2] not in CHECKS:
        sys.exit(f"Name a check: {', '.join(CHECKS)}")
    sys.exit(1 if CHECKS[sys.argv[2]](*map(int, sys.argv[3:])) else 0)
