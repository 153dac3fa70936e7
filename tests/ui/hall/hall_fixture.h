#pragma once

#include "app/entry.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "data/tables/table.h"
#include "driver/scenarios.h"
#include "engine/ui/text.h"
#include "support/game/driven_test.h"
#include "ui/hall/hall_win.h"

namespace kestrow {

/// A veteran in the hall, and ways to read the screen.
class HallFixture : public DrivenTest {
 protected:
  /// The veteran comes with an empty purse unless asked, so that a test reads plainly what was paid and earned.
  void Enter(int stageId = 1001001, VeteranPurse purse = VeteranPurse::Empty) {
    StartAsVeteran(mOptions, stageId, purse);
    LaunchAndSignIn();
    Drive().Wait(0.5f);
  }

  static HallWin& Hall() { return *GetWindow<HallWin>(); }

  /// Starts the game again over the record as it stands, as a relogin does, and waits for the hall to settle.
  void Reload() {
    Main::Instance()->Reload();
    Run("wait 1\n until HallWin\n wait 1");
    CloseSignIn();
  }

  /// Closes the day's sign-in as a player would, if it has popped up on entering the hall: it does once the chest
  /// lesson is over.
  void CloseSignIn() {
    if (!Drive().IsShown("SignNewWin")) return;
    Drive().Tap("CloseButton");
    Drive().Wait(0.5f);
  }

  /// The first widget of that name that is shown; empty when there is none.
  static Ref<Node> Shown(std::string_view name) {
    Ref<Node> found;
    const auto look = [&](Node& node) {
      if (!found && node.Name() == name) found = &node;
    };
    PanelManager::Instance().GuiCamera()->Walk(look, Search::ActiveOnly);
    return found;
  }

  /// Puts a row into a table of the game's, in place of one of its id.
  template <class Row>
  static void AddRow(Table<Row>& table, const Row& added) {
    Json rows = Json::Object();
    for (const auto& [id, row] : table.Dic) rows.Set(std::to_string(id), ToJson(row));
    rows.Set(std::to_string(added.id), ToJson(added));
    table.Read(rows);
  }

  /// Puts a chapter of one stage, made like the first stage of 1002, in place of the chapter of that id.
  static void AddOneStageChapter(int id) {
    ChapterData chapter = Tables().CfgChapter.At(1002);
    ChapterStageData stage = Tables().CfgChapterStage.At(1002001);
    stage.chapterId = chapter.id = id;
    stage.id = chapter.startStage = chapter.endStage = id * 1000 + 1;
    AddRow(Tables().CfgChapter, chapter);
    AddRow(Tables().CfgChapterStage, stage);
  }

  /// Gives the player a piece of gear and puts it on.
  static void Wear(int equipId) {
    PlayerEquipProxy& bag = *DB().PlayerEquipProxy;
    bag.PushEquip(equipId, 1);
    bag.Equip(bag.GetAllHaveEquipDic().back().first);
  }

  static std::string TextOf(std::string_view name) {
    return Shown(name) ? Shown(name)->GetComponent<Text>()->GetText() : "(hidden)";
  }
};

}  // namespace kestrow
