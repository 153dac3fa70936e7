"""Layouts, templates and scenes are packaged as they are written."""

from jobs import CONTENT, Job, write

FOLDERS = {"layouts": "Builds", "templates": "", "scenes": "Scenes"}


def jobs():
    for source, target in FOLDERS.items():

        def copy(out, source=CONTENT / source, target=target):
            for file in source.rglob("*"):
                if file.is_file() and file.suffix != ".md":
                    write(out / target / file.relative_to(source), file.read_bytes())

        if (CONTENT / source).is_dir():
            yield Job(source, [CONTENT / source], copy)
