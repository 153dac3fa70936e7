"""Every model and picture that the modules under content/art declare (see kit/registry.py)."""

from jobs import CONTENT, TOOLS, Job, write
from kit import registry


def jobs():
    registry.load(CONTENT)
    inputs = [TOOLS / "kit", *sorted((CONTENT / "art").rglob("*.py"))]
    for path in registry.files():
        yield Job(path, inputs, lambda out, path=path: write(out / path, registry.make(path)))
