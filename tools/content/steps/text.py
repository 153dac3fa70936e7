"""Joins content/text/*.tsv into the language table, and packages the documents that the game shows.

A row is a key, Chinese, traditional Chinese and English, separated by tabs. "\\n" is a line break; empty lines and lines
that start with "#" are skipped.
"""

import json
import re

from jobs import CONTENT, ContentError, Job, write

COLUMNS = ("Chinese", "Chinese2", "English")
PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def read_rows(file):
    for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        place = f"text/{file.name}:{number}"
        key, *texts = line.split("\t")
        if len(texts) != len(COLUMNS) or not all([key, *texts]):
            raise ContentError(f"{place}: a row is a key and three texts, separated by tabs")
        if len({frozenset(PLACEHOLDER.findall(text)) for text in texts}) > 1:
            raise ContentError(f"{place}: the placeholders of {key} differ between the languages")
        yield place, key, [text.replace("\\n", "\n") for text in texts]


def language_table(files):
    rows, places = {}, {}
    for file in files:
        for place, key, texts in read_rows(file):
            if key in rows:
                raise ContentError(f"{place}: {key} is already defined at {places[key]}")
            places[key] = place
            rows[key] = {"id": key, **dict(zip(COLUMNS, texts))}
    return {"Dic": rows}


def write_table(out):
    table = language_table(sorted((CONTENT / "text").glob("*.tsv")))
    write(out / "Config" / "CfgLanguage.json", json.dumps(table, ensure_ascii=False, indent=1))


def copy_documents(out):
    for file in (CONTENT / "documents").glob("*.txt"):
        write(out / "Documents" / file.name, file.read_bytes())


def jobs():
    yield Job("text", [CONTENT / "text"], write_table)
    yield Job("documents", [CONTENT / "documents"], copy_documents)
