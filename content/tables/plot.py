"""The talks before a chapter's first fight. A chapter names its talk by the number here; the lines are in text/plot.tsv."""

from collections import namedtuple

# The soldier always speaks from the right, where the layout has his portrait.
LEFT, RIGHT = 1, 2
Speaker = namedtuple("Speaker", "name portrait side")
COMMANDER = Speaker("PlotCommander", "commander", LEFT)
WARLORD = Speaker("PlotWarlord", "warlord", LEFT)
SOLDIER = Speaker("PlotSoldier", "soldier", RIGHT)

TALKS = {
    1: ("PlotTraining", [COMMANDER, SOLDIER, COMMANDER]),
    2: ("PlotMarket", [COMMANDER, WARLORD, SOLDIER]),
    3: ("PlotConvoy", [COMMANDER, WARLORD, COMMANDER, SOLDIER]),
    4: ("PlotHarbour", [COMMANDER, SOLDIER, WARLORD, COMMANDER]),
}


def tables():
    return {"CfgChapterPlot": [
        {"id": group * 100 + line, "groupId": group, "order": line, "icon": f"picture/portrait/{speaker.portrait}",
         "location": speaker.side, "nameKey": speaker.name, "txtKey": f"{stem}{line}"}
        for group, (stem, speakers) in TALKS.items() for line, speaker in enumerate(speakers, 1)]}
