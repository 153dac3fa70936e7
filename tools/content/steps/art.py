"""Every model and picture that the modules under content/art declare (see kit/registry.py)."""

from jobs import CONTENT, TOOLS, Job, write
from kit import registry
from stages.chapters import CHAPTERS

# The chapters' pictures are described with the chapters, which name enemies and qualities from the tables.
CHAPTER_INPUTS = [CONTENT / "stages", CONTENT / "tables"]


def jobs():
    registry.load(CONTENT)
    from art.posters import CHAPTER_PICTURE

    inputs = [TOOLS / "kit", *sorted((CONTENT / "art").rglob("*.py"))]
    posters = {f"{CHAPTER_PICTURE.format(chapter.id)}.png" for chapter in CHAPTERS}
    for path in registry.files():
        yield Job(path, inputs + CHAPTER_INPUTS if path in posters else inputs,
                  lambda out, path=path: write(out / path, registry.make(path)))
