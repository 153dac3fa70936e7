"""The talks before a chapter's first fight, from the chapters in content/stages; the lines are in text/plot.tsv."""

from stages.chapters import CHAPTERS, talk_group


def tables():
    return {"CfgChapterPlot": [
        {"id": group * 100 + line, "groupId": group, "order": line, "icon": f"picture/portrait/{speaker.portrait}",
         "location": speaker.side, "nameKey": speaker.name, "txtKey": f"{chapter.talk.stem}{line}"}
        for chapter in CHAPTERS for group in [talk_group(chapter)]
        for line, speaker in enumerate(chapter.talk.speakers, 1)]}
