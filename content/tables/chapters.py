"""Chapters, their stages, and the stages' scenes and enemy lists, from the descriptions in content/stages."""

from daily import stage_chest
from drops import stage_columns
from stages.chapters import CHAPTERS, talk_group
from stages.stage import COVER, EXPLODER_CRATE, FUEL_DRUM, ROOM, SKILL_CRATE, SKILL_MACHINE, plates_of

NORMAL_STAGE, BOSS_STAGE = 1, 2
PLAIN_OBJECT, PLAYER_COVER = 1, 2
VEHICLE_HP = 200  # times the stage's health factor
ESCORT_SECONDS = 14
SAVE_POINT = 1  # a skip point that the battle also announces on arrival
NEVER_SKIPPED = (1001, 1999)  # the first chapter and the training teach from their first stage
SKIP_GAP = 4  # steps at least between two skip points of a chapter
OWED_PICKS = 2  # a skip point owes at least this many skill picks for the steps it skips


def skip_steps(chapter):
    """Steps that a battle may start at: rooms that owe a round of picks or more, a few steps apart."""
    if chapter.id in NEVER_SKIPPED:
        return set()
    steps, owed, last = set(), 0, -SKIP_GAP
    for _, step, stage in chapter.numbered():
        if stage.mode == ROOM and not stage.escort and owed >= OWED_PICKS and step - last >= SKIP_GAP:
            steps.add(step)
            last = step
        owed += stage.skills
    return steps


def chapter_row(chapter):
    stages = chapter.numbered()
    return {"id": chapter.id, "nameKey": f"ChapterName{chapter.id}", "icon": f"Pictures/chapter_{chapter.id}",
            "startStage": stages[0][0], "endStage": stages[-1][0], "unlockNextChapter": chapter.next_chapter,
            "bgm0": f"sounds/BGM/{chapter.music}/BGM0", "bgm1": f"sounds/BGM/{chapter.music}/BGM1", "groupId": talk_group(chapter),
            "shelterHpPoint": chapter.cover_hp, "principalLine": int(chapter.main_line)}


def stage_row(chapter, stage_id, step, stage):
    health = chapter.at_step(chapter.health, step) * stage.strength
    attack = chapter.at_step(chapter.attack, step) * stage.fierceness
    return {"id": stage_id, "chapterId": chapter.id, "stepId": step, "gamePlay": stage.mode,
            "stageType": BOSS_STAGE if stage.escort else NORMAL_STAGE, "sceneGroupId": stage_id, "enemyLibId": stage_id,
            "enemyHpAddFactor": round(health - 1, 3), "enemyAttackAddFactor": round(attack - 1, 3),
            "VehicleBaseVolume": round(VEHICLE_HP * health),
            "fightingPower": chapter.at_step(chapter.power, step), "RandomSkillCount": stage.skills,
            "EnemyFixedTime": ESCORT_SECONDS if stage.escort else 0, "stageReward": stage_chest(chapter, step),
            "skipPoint": SAVE_POINT if step in skip_steps(chapter) else 0,
            **stage_columns(chapter, step, bool(stage.escort))}


def wave_text(wave):
    return "|".join(f"{{{enemy},{count}}}" for enemy, count in wave.items())


def group_row(stage_id, stage):
    return {"id": stage_id, "enemyListFixedTime": wave_text(stage.escort or {}), "bonusList": wave_text(stage.bonus or {}),
            **{f"enemyList{number}": wave_text(wave) for number, wave in enumerate(stage.waves, 1)}}


def scene_objects():
    rows = [(COVER, PLAYER_COVER, "Places/cover"), (FUEL_DRUM, PLAIN_OBJECT, "Places/fuel_drum"),
            (SKILL_MACHINE, PLAIN_OBJECT, "Places/skill_machine"), (EXPLODER_CRATE, PLAIN_OBJECT, "Places/airdrop_exploder"),
            (SKILL_CRATE, PLAIN_OBJECT, "Places/airdrop_skill")]
    rows += [(row, PLAIN_OBJECT, address) for row, _, address, _, _ in plates_of(CHAPTERS)]
    return [{"id": row, "type": kind, "res": f"r:{address}"} for row, kind, address in rows]


def tables():
    stages = [(chapter, *entry) for chapter in CHAPTERS for entry in chapter.numbered()]
    ids = [stage_id for _, stage_id, _, _ in stages]
    return {
        "CfgChapter": [chapter_row(chapter) for chapter in CHAPTERS],
        "CfgChapterStage": [stage_row(*entry) for entry in stages],
        "CfgEnemyLib": [{"id": stage_id, "enemyGroupList": f"{{{stage_id}}}"} for stage_id in ids],
        "CfgEnemyGroup": [group_row(stage_id, stage) for _, stage_id, _, stage in stages],
        "CfgSceneGroup": [{"id": stage_id, "sceneId0": stage_id} for stage_id in ids],
        "CfgScene": [{"id": stage_id, "resName": f"stage-{stage_id}", "resType": 0} for stage_id in ids],
        "CfgSceneObject": scene_objects(),
    }
