#!/usr/bin/env python3
"""Names every asset, language key and row that the tables or the code refer to and the packaged data lacks.

Usage: check_references.py DATA_FOLDER
"""

import json
import re
import sys
from pathlib import Path

from jobs import ROOT

# Columns, as patterns of "Table.column".
ASSET_COLUMNS = r".*\.(icon|skillIcon)|CfgSignIn\.itemIcon"
KEY_COLUMNS = r"(?!CfgEnemyWeapon).*\.(nameKey|enemyName|txtKey|skillName|skillDesc|effectsDesc)|CfgOnlineReward\.(title|desc)"
# What the ids in a column stand for. Zero is none, and of a pair "{id,count}" in a text only the id counts.
ID_COLUMNS = {
    r"CfgChapter\.(startStage|endStage)": ["CfgChapterStage"],
    r"CfgChapterStage\.chapterId": ["CfgChapter"],
    r"CfgChapterStage\.sceneGroupId": ["CfgSceneGroup"],
    r"CfgChapterStage\.enemyLibId": ["CfgEnemyLib"],
    r"CfgSceneGroup\.sceneId\d+": ["CfgScene"],
    r"CfgEnemyLib\.enemyGroupList": ["CfgEnemyGroup"],
    r"CfgEnemyGroup\.(enemyList\w+|enemyOnVehicle)": ["CfgEnemy", "CfgVehicle"],
    r"CfgEnemy\.weaponID\d+": ["CfgEnemyWeapon"],
    r"CfgDropEquipment\.equipmentId\d+": ["CfgEquipment"],
    r"CfgDropProp\.propId\d+": ["CfgItemBase", "CfgEquipment"],
    r"Cfg(Equipment|Suit)\.transformationIds": ["CfgEquipmentTransformation"],
    r"CfgEquipmentTransformation\.propertyId": ["CfgEquipmentProperty"],
    r"CfgEquipmentTransformation\.buffId|CfgSkill\.relateBuffId": ["CfgBuff"],
    r"CfgSkill\.frontSkills|CfgGuideSkillSelect\.\w+\d": ["CfgSkill"],
    r"CfgMaterialClass\.material": ["CfgItemBase"],
    r"CfgSignIn\.itemID|CfgOnlineReward\.items|CfgChapterStage\.stageReward": ["CfgItemBase", "CfgEquipment"],
}

# In the code: a whole literal address, and a literal key handed straight to the language table.
ADDRESS = re.compile(r'"([rb]:[^"{}]+[^"{}/_])"(?!\s*\+)')
KEY = re.compile(r'\bGetLanguage\("([^"]+)"[,)]')


class Data:
    def __init__(self, folder):
        self.assets = {path.relative_to(folder).with_suffix("").as_posix().lower() for path in folder.rglob("*")}
        self.tables = {path.stem: json.loads(path.read_text(encoding="utf-8"))["Dic"]
                       for path in sorted(folder.glob("Config/Cfg*.json"))}

    def has_asset(self, address):
        """A bundle is packaged as a folder below AssetBundles."""
        return re.sub("^b:", "AssetBundles/", address.removeprefix("r:")).lower() in self.assets

    def has_row(self, tables, key):
        return any(str(key) in self.tables[table] for table in tables)


def ids_in(value, paired):
    if isinstance(value, str):
        return [int(number) for number in re.findall(r"\{(\d+)" if paired else r"\d+", value)]
    return value if isinstance(value, list) else [value]


def cell_faults(data, column, value):
    if isinstance(value, str) and value:
        if (value[:2] in ("r:", "b:") or re.fullmatch(ASSET_COLUMNS, column)) and not data.has_asset(value):
            yield f"there is no asset {value}"
        if re.fullmatch(KEY_COLUMNS, column) and not data.has_row(["CfgLanguage"], value):
            yield f"there is no language key {value}"
    for pattern, tables in ID_COLUMNS.items():
        if re.fullmatch(pattern, column):
            for number in ids_in(value, paired=".enemyList" in column or column.endswith(".stageReward")):
                if number and not data.has_row(tables, number):
                    yield f"there is no row {number} in {' or '.join(tables)}"


def table_faults(data):
    """Rows repeat each other, so a fault is named only at the first one of a column."""
    places = {}
    for table, rows in data.tables.items():
        for key, row in rows.items():
            for column, value in row.items():
                for fault in cell_faults(data, f"{table}.{column}", value):
                    places.setdefault((table, column, fault), f"Config/{table}.json: {column} of row {key}: {fault}")
    return places.values()


def code_faults(data):
    for path in sorted([*ROOT.glob("src/**/*.cpp"), *ROOT.glob("src/**/*.h")]):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code, place = line.split("//")[0], f"{path.relative_to(ROOT)}:{number}"
            yield from (f"{place}: there is no asset {address}" for address in ADDRESS.findall(code)
                        if not data.has_asset(address))
            yield from (f"{place}: there is no language key {key}" for key in KEY.findall(code)
                        if not data.has_row(["CfgLanguage"], key))


def main(folder):
    data = Data(Path(folder))
    faults = [*table_faults(data), *code_faults(data)]
    print("\n".join(faults) or "Every reference is met.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
