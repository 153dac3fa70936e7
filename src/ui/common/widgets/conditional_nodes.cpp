// Components that decide, whenever they are enabled, what the language or the stage's mode lets a layout show.

#include <algorithm>

#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/language/language_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace kestrow {

KESTROW_ENUM_NAMES(GamePlayMode, None, RoomNormal, VehicleNormal, RoomLimitTime, VehicleLimitTime, ActivityYear, Zombie)

namespace {

using LanguageType = LanguageUtil::LanguageType;

/// Shows the picture `chinese`, `english` or `traditionalChinese` in the image of its node.
class LogoMultiLanguage : public Component {
  void Describe(Fields& f) override {
    f("chinese", mPictures[0]);
    f("english", mPictures[1]);
    f("traditionalChinese", mPictures[2]);
  }

  void OnEnable() override {
    GetComponent<Image>()->SetPicture(mPictures.at(static_cast<size_t>(LanguageUtil::CurSystemLanguageType()) - 1));
  }

  std::array<std::string, 3> mPictures;
};

/// Shows `target` only in one of its `languages`.
class ActivateByLanguage : public Component {
  void Describe(Fields& f) override {
    f("languages", mValidTypes);
    f("target", mTarget);
  }

  void OnEnable() override {
    if (mTarget == GetNode()) throw std::logic_error("ActivateByLanguage cannot switch its own node");
    mTarget->SetActive(std::ranges::count(mValidTypes, LanguageUtil::CurSystemLanguageType()) > 0);
  }

  std::vector<LanguageType> mValidTypes;
  Ref<Node> mTarget;
};

/// For each `<config modes="..." target="..."/>`, shows the target only on a stage of one of those modes.
class IsEnableByGameMode : public Component {
  struct Config {
    std::vector<GamePlayMode> modes;
    Ref<Node> target;

    void Describe(Fields& f) {
      f("modes", modes);
      f("target", target);
    }
  };

  void Describe(Fields& f) override { f("config", mConfigs); }

  void OnEnable() override {
    const GamePlay* stage = Game::Stage();
    if (!stage) return;
    const auto mode = static_cast<GamePlayMode>(Tables().CfgChapterStage.At(stage->CurStageId()).gamePlay);
    for (const Config& config : mConfigs) config.target->SetActive(std::ranges::count(config.modes, mode) > 0);
  }

  std::vector<Config> mConfigs;
};

}  // namespace

KESTROW_COMPONENT(LogoMultiLanguage);
KESTROW_COMPONENT(ActivateByLanguage);
KESTROW_COMPONENT(IsEnableByGameMode);

}  // namespace kestrow
