"""A chapter carries its own facts, and one that lacks a fact is named with the fact."""

import dataclasses
import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from jobs import CONTENT, ContentError

sys.path.append(str(CONTENT))
sys.path.append(str(CONTENT / "tables"))

import talents
from stages.chapters import DUST_MARKET


class ChapterFacts(unittest.TestCase):
    def test_a_missing_fact_names_the_chapter_and_the_fact(self):
        for fact, form in (("loot", "loot=Loot(…)"), ("talk", "talk=Talk(…)"), ("poster", "poster=Poster(…)")):
            with self.subTest(fact), self.assertRaisesRegex(ContentError, rf"^chapter 1001 has no {fact}: .*{re.escape(form)}$"):
                dataclasses.replace(DUST_MARKET, **{fact: None})

    def test_talent_places_open_with_the_main_line(self):
        self.assertEqual(talents.opening_chapters(), [1001, 1001, 1001, 1002, 1002, 1002])
        opening = DUST_MARKET.unlocks
        try:
            DUST_MARKET.unlocks = opening._replace(talents=opening.talents + 1)
            with self.assertRaisesRegex(ContentError, "open 7 places in each talent tree, which has 6"):
                talents.opening_chapters()
        finally:
            DUST_MARKET.unlocks = opening


if __name__ == "__main__":
    unittest.main()
