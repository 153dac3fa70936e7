"""What the checks read in a player's record: what only ever grows, and the counts that start again each day."""

import json
from datetime import datetime, timezone

# The counts that start again each local day: where each keeps its count and the time it last started again.
RECORD_COUNTERS = {"chest": ("SupplyFreeDailyBuyNum", "LastResetSupplyFreeTime"),
                   "gold video": ("GoldDailyBuyNum", "LastResetGoldFreeTime"),
                   "energy video": ("EnergyDailyBuyNum", "LastResetEnergyFreeTime"),
                   "wheel": ("DailyLuckDrawNum", "LastResetLuckDrawTime")}
STORED_COUNTERS = {"free diamonds": ("FDLVC", "FDLFT"), "quick idle": ("TGQR", "LGQT"),
                   "festival plays": ("CJAFT", "CJALT"), "zombie plays": ("CJACFT", "CJCGLT")}


def progress(record):
    """Of a record, what only ever grows."""
    return float(record["CharExpStr"]), record["StageId"]


def nothing_negative(record):
    return all(value >= 0 for value in record.values() if isinstance(value, (int, float))) and \
        not any(str(record[key]).startswith("-") for key in ("GoldStr", "CharExpStr", "TotalGoldStr"))


def earned(record):
    """Of a record, what only ever grows."""
    return float(record["TotalGoldStr"]), record["TotalGem"], float(record["CharExpStr"])


def counters(record):
    """Each daily count with the time it last started again, as the record holds them."""
    store = json.loads(record["KV"])
    found = {name: (record[count], record[reset]) for name, (count, reset) in RECORD_COUNTERS.items()}
    for name, (count, reset) in STORED_COUNTERS.items():
        found[name] = (int(store.get(count) or 0), float(store.get(reset) or 0))
    return found


def local_time(stamp):
    """Without a server the game's clock reads the device's local time, so its stamps are local times."""
    return datetime.fromtimestamp(stamp, timezone.utc).replace(tzinfo=None)
