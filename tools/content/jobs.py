"""What a content step hands to the builder.

A step is a module in steps/ with a function `jobs()` that yields `Job`s. It should be quick: the work belongs in the jobs.
"""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
TOOLS = ROOT / "tools" / "content"


class ContentError(Exception):
    """A fault in the content. It is shown as one line, without a traceback."""


@dataclass
class Job:
    """`run(folder)` writes files below `folder`, which stands for the packaged data folder.

    It runs in a process of its own, and again only when `name`, its step's module or one of its `inputs` (files, or
    folders with all that is in them) has changed. It must write the same bytes every time.
    """

    name: str
    inputs: Iterable[Path]
    run: Callable[[Path], None]


def write(path, data):
    """Writes text or bytes, making the folders on the way."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data.encode() if isinstance(data, str) else data)
