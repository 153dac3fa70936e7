#include "driver/scenarios.h"

#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/driver.h"
#include "ui/hall/hall_win.h"

namespace kestrow {

void StartAsVeteran(DriverOptions& options, int stageId) {
  options.prepare = [stageId, earlier = options.prepare] {
    ClientDataManager& saves = ClientDataManager::Instance();
    saves.Init();
    if (!saves.IsDataValid()) {
      saves.CreateClientData();
      PlayerRecord().IsJumpGuide = true;
      PlayerRecord().StageId = stageId;
      PlayerRecord().KV = Json::Object({{std::string(KVKey::IsCompleteTrainStage), "1"},
                                        {std::string(KVKey::IsFirstThrowBoom), "1"},
                                        {std::string(KVKey::IsFirstPlayChapter), "1001|1002"}})
                              .Dump();
      saves.SaveClientData();
    }
    saves.Clear();
    if (earlier) earlier();
  };
}

void EnterHall(Driver& driver) { Autoplayer(driver).PlayToHall(); }

void EnterStage(Driver& driver, int chapterId, int step) {
  EnterHall(driver);
  GetWindow<HallWin>()->Hide();
  Game::LoadGameByChapterStep(chapterId, step, false);
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, chapterId);
  Autoplayer(driver).PlayToBattle();
}

}  // namespace kestrow
