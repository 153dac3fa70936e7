"""Joins the rows in content/tables into the configuration tables.

A Python module there contributes rows by defining `tables()`, which answers {table name: [row, ...]}; a JSON file holds
the same shape. Files are read in the order of their names. The columns of a table are those of its row type in
src/data/tables, so a misspelt column, a value of the wrong type or a repeated id is an error here, not in the game.
"""

import importlib
import json
import re
import sys

from jobs import CONTENT, ROOT, ContentError, Job, write

ROWS = CONTENT / "tables"
ROW_TYPES = ROOT / "src" / "data" / "tables"
BUILT_ELSEWHERE = {"CfgLanguage"}

COLUMN = re.compile(r"FIELD\(([\w:<>]+), (\w+)\)|KESTROW_FIELDS_(\d)_TO_9\(FIELD, ([\w:<>]+), (\w+)\)")
ROW_TYPE = re.compile(r"#define \w+\(FIELD\)(.*?)struct (\w+)", re.DOTALL)
SCALARS = {"int": (int,), "float": (int, float), "Decimal": (int, float), "bool": (bool,), "std::string": (str,)}


def read_columns(field_list):
    columns = {}
    for kind, name, first, run_kind, stem in COLUMN.findall(field_list):
        columns |= {name: kind} if name else {f"{stem}{digit}": run_kind for digit in range(int(first), 10)}
    return columns


def read_schema():
    """{table name: {column: C++ type}}"""
    headers = "".join(header.read_text() for header in sorted(ROW_TYPES.glob("*_rows.h")))
    row_types = {name: read_columns(field_list) for field_list, name in ROW_TYPE.findall(headers)}
    listed = re.findall(r"TABLE\((Cfg\w+), (\w+),", (ROW_TYPES / "table_list.h").read_text())
    return {table: row_types[row_type] for table, row_type in listed if table not in BUILT_ELSEWHERE}


def fits(value, kind):
    if item := re.fullmatch(r"std::vector<(.+)>", kind):
        return isinstance(value, (list, tuple)) and all(fits(each, item[1]) for each in value)
    return isinstance(value, SCALARS[kind]) and isinstance(value, bool) == (kind == "bool")


def contributions():
    sys.path.insert(0, str(ROWS))
    for file in sorted(ROWS.iterdir()):
        if file.suffix == ".json":
            yield file.name, json.loads(file.read_text(encoding="utf-8"))
        elif file.suffix == ".py":
            yield file.name, getattr(importlib.import_module(file.stem), "tables", dict)()


def add_row(table, columns, row, place):
    if "id" not in row:
        raise ContentError(f"{place}: a row has no id")
    for column, value in row.items():
        if column not in columns:
            raise ContentError(f"{place}: row {row['id']} has the unknown column {column}")
        if not fits(value, columns[column]):
            raise ContentError(f"{place}: {column} of row {row['id']} is {value!r}, not {columns[column]}")
    if table.setdefault(str(row["id"]), row) is not row:
        raise ContentError(f"{place}: the id {row['id']} is already taken")


def write_tables(out):
    schema = read_schema()
    tables = {name: {} for name in schema}
    for file, contribution in contributions():
        for name, rows in contribution.items():
            if name not in schema:
                raise ContentError(f"tables/{file}: there is no table {name}")
            for row in rows:
                add_row(tables[name], schema[name], row, f"tables/{file}: {name}")
    for name, table in tables.items():
        lines = ",\n".join(f'"{key}": {json.dumps(row, ensure_ascii=False)}' for key, row in table.items())
        write(out / "Config" / f"{name}.json", f'{{"Dic": {{\n{lines}\n}}}}\n')


def jobs():
    yield Job("tables", [ROWS, CONTENT / "stages", CONTENT / "art" / "places", *sorted(ROW_TYPES.glob("*_rows.h")), ROW_TYPES / "table_list.h"], write_tables)
