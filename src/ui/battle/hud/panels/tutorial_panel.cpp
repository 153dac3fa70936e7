/*
 * Teaches the player during the fight and softens death in the first chapter.
 * CheckMissionReadyGuide offers the lessons at a stage's start and the reloading lesson waits for
 * its wave; the guide proxy is asked to start each one. Events of the fight then report what the
 * player did through Learn, which completes the matching lesson. Each lesson's begin and end
 * actions come in pairs that hold the enemies' fire, touches or waves and let them go again. The
 * loaned weapon and the free revive stop the fire in the same way, but give it back in their own
 * callbacks.
 */
#include "ui/battle/hud/panels/tutorial_panel.h"

#include "base/seam.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "core/config/app_const.h"
#include "core/sound/sound_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/panel_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "ui/battle/trial/try_weapon_wins.h"

namespace kestrow {
namespace {

/// The steps of the training that are taught in the fight.
enum Lesson { kAim = 1, kSecondWeapon = 2, kMainWeapon = 5, kReload = 6, kGrenade = 7 };

constexpr int kTrainingGrenades = 3;
constexpr int kEndlessAmmoStage = 3;
constexpr int kReloadWave = 2;
const Vec2 kAimHandOffset{0, 200};

constexpr int kTryWeaponStage = 6;
constexpr int kTryWeaponTalk = 16;
/// A tap that was meant for the fight must not skip the talk.
constexpr double kTryWeaponTalkTime = 2;
constexpr int kDeathTalks = 4;

PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }

// Answers false when there is no stage, so callers need no check of their own.
bool IsAt(int chapterId, int step) {
  const GamePlay* stage = Game::Stage();
  return stage && stage->CurChapterId() == chapterId && stage->CurStep() == step;
}

void SetCanShoot(bool canShoot) {
  if (GamePlay* stage = Game::Stage()) stage->SetAICanShoot(canShoot);
}

/// Offers a lesson, for the length of which the fire stops.
void Teach(Lesson lesson, const WidgetSlot& target, GuideOptions options = {}) {
  // The caller's action is copied into the wrapper before the member is replaced. A wrapper that
  // looked the member up when it ran would find itself there.
  options.beginGuide = [begin = options.beginGuide] {
    SetCanShoot(false);
    begin();
  };
  options.endGuide = [end = options.endGuide] {
    SetCanShoot(true);
    end();
  };
  Guide().TryActiveGuideStep(GuideType::Train, lesson, {target.GetNode()}, options);
}

// The fight's events call this whenever the action happens, whether or not its lesson is on.
void Learn(Lesson lesson) { Guide().TryCompleteGuideStep(GuideType::Train, lesson); }

// Ends what CheckChapter1DeadGuide began: the soldier is revived, the enemies may fire again and
// the overlay lets go of its target.
void ReviveForFree() {
  Events().Trigger(EventName::EVENT_REVIVE_SUCCESS);
  SoundManager::Instance().PlayGamePlayerRevive();
  SetCanShoot(true);
  Seam<GuideOverlay>::Get().RestoreTarget({});
}

}  // namespace

KESTROW_COMPONENT(TutorialPanel);

void TutorialPanel::OnCreate() {
  // The callback is not told which weapon was chosen, so it reports both weapon lessons.
  Weapons->OnWeaponChosen.Add([] {
    Learn(kSecondWeapon);
    Learn(kMainWeapon);
  });
}

EventTable TutorialPanel::Handlers() {
  return {{EventName::EVENT_MISSION_START, {this, &TutorialPanel::OnMissionStart}},
          {EventName::EVENT_MISSION_CLEAR, {this, [this] { TrainTipRoot.SetActive(false); }}},
          {EventName::EVENT_F_CAMERA, {this, [this] { ShowTrainTip(true); }}},
          {EventName::EVENT_N_CAMERA, {this, [this] { ShowTrainTip(false); }}},
          {EventName::EVENT_ENEMY_GOTO_NEXT_STEP, {this, &TutorialPanel::TeachReloading}},
          {EventName::EVENT_READY_FIRE, [] { Learn(kAim); }},
          {EventName::EVENT_THROW_BOOM, [] { Learn(kGrenade); }},
          {EventName::EVENT_WEAPON_RELOAD_START, [] { Learn(kReload); }},
          {EventName::EVENT_GUIDE_SHOW, {this, &TutorialPanel::OnGuideShow}},
          {EventName::EVENT_GUIDE_HIDE, {this, [this] { NoticeGuideRoot.SetActive(true); }}}};
}

void TutorialPanel::OnMissionStart() {
  TrainTip1.SetActive(false);
  TrainTipRoot.SetActive(true);
}

// Hiding works at any stage, while showing needs the first step of the training chapter.
void TutorialPanel::ShowTrainTip(bool show) { TrainTip1.SetActive(show && IsAt(AppConst::TrainChapterId, 1)); }

void TutorialPanel::OnGuideShow() {
  NoticeGuideRoot.SetActive(false);
  if (Player* soldier = Game::Soldier()) soldier->LostHold();
}

void TutorialPanel::CheckMissionReadyGuide() {
  // Both roots come on before a lesson is offered, because the lessons' begin actions switch off
  // what is not yet wanted: aiming hides both, the weapon lessons hide the grenade's, and the
  // grenade lesson hides neither. Switched on later, they would undo that.
  Weapon2GuideRoot.SetActive(true);
  BoomGuideRoot.SetActive(true);
  TeachAiming();
  TeachSecondWeapon();
  TeachMainWeapon();
  Teach(kGrenade, BoomButton);
  // The end of the reloading lesson sets this back to false.
  if (Guide().IsInGuide() && IsAt(AppConst::TrainChapterId, kEndlessAmmoStage))
    Game::Soldier()->SetAllWeaponUnless5(true);
  CheckTryWeaponTalkGuide();
}

void TutorialPanel::TeachAiming() {
  GuideOptions options;
  options.isForce = false;
  options.handOffset = kAimHandOffset;
  options.beginGuide = [this] {
    Touches->SetBlocksRaycasts(false);
    Weapon2GuideRoot.SetActive(false);
    BoomGuideRoot.SetActive(false);
    Player& soldier = *Game::Soldier();
    // Tops the soldier up to three: with one grenade he gets two, with three or more he gets none.
    if (soldier.BoomNum() < kTrainingGrenades) soldier.AddBoom(kTrainingGrenades - soldier.BoomNum());
  };
  // Must mirror the begin action, or the panel would stay closed to touches after the lesson.
  options.endGuide = {this, [this] { Touches->SetBlocksRaycasts(true); }};
  Teach(kAim, BoomButton, options);
}

void TutorialPanel::TeachSecondWeapon() {
  GuideOptions options;
  options.beginGuide = [this] { BoomGuideRoot.SetActive(false); };
  Teach(kSecondWeapon, Weapons->ButtonOf(1), options);
}

void TutorialPanel::TeachMainWeapon() {
  // The lesson asks for a switch back to weapon 0, which makes sense only with weapon 1 in hand;
  // otherwise the step is jumped.
  if (Game::Soldier()->GetCurrentWeaponIndex() != 1) return Guide().JumpGuideStep(GuideType::Train, kMainWeapon);
  GuideOptions options;
  options.beginGuide = [this] {
    BoomGuideRoot.SetActive(false);
    // The waves wait while the player reads; the end action sends the same event with false.
    Events().Trigger(EventName::EVENT_ENEMY_STEP_PAUSE, true);
  };
  options.endGuide = [] { Events().Trigger(EventName::EVENT_ENEMY_STEP_PAUSE, false); };
  Teach(kMainWeapon, Weapons->ButtonOf(0), options);
}

void TutorialPanel::TeachReloading(int wave) {
  if (wave != kReloadWave || !GamePlayModeUtil::IsTimeLimit(Game::Stage()->PlayMode())) return;
  const Ref<Player> soldier = Game::Soldier();
  // The index is taken once, when the lesson is offered, so the weapon that is changed and the
  // button that is pointed at stay the same pair.
  const int weapon = soldier->GetCurrentWeaponIndex();
  GuideOptions options;
  options.beginGuide = [this, soldier, weapon] {
    soldier->SetHarfCapacity(weapon);
    BoomGuideRoot.SetActive(false);
  };
  options.endGuide = {soldier, [soldier] { soldier->SetAllWeaponUnless5(false); }};
  Teach(kReload, Weapons->ButtonOf(weapon), options);
}

void TutorialPanel::CheckTryWeaponTalkGuide() {
  const int chapter = AppConst::FirstChapterId;
  if (!IsAt(chapter, kTryWeaponStage) || Seam<ChapterProgress>::Get().EasyChapter() != chapter) return;
  GuideOptions options;
  options.isHideHand = true;
  // This talk has no end action. The fire stays off through the talk and the window after it,
  // until takeIt turns it on.
  options.beginGuide = [] { SetCanShoot(false); };
  // The clock starts when the talk is offered. A tap after 1.5 is ignored, and one after 2
  // completes the step and opens the window.
  options.clickBgAction = {this, [this, start = DateTimeUtil::GetTimeNow()] {
                             if (DateTimeUtil::GetTimeNow() - start < kTryWeaponTalkTime) return;
                             Guide().TryCompleteGuideStep(GuideType::Equip, kTryWeaponTalk);
                             HandOverTryWeapon();
                           }};
  Guide().TryActiveGuideStep(GuideType::Equip, kTryWeaponTalk, {}, options);
}

void TutorialPanel::HandOverTryWeapon() {
  const Action takeIt{this, [] {
                        SetCanShoot(true);
                        // The loaned weapon goes into slot 1 before that slot is selected, so the
                        // soldier takes up the new one.
                        Game::Soldier()->ChangeWeaponInfo(1, WeaponPanel::kTryWeaponIndex);
                        Game::Soldier()->SelectWeapon(1);
                      }};
  GetWindow<TryWeaponGuideWin>()->ShowByCallback(takeIt, Weapons->ButtonOf(1)->GetComponent<UiRect>());
}

// Outside the first chapter it answers false before it has changed anything, so the caller can go
// on with its usual way.
bool TutorialPanel::CheckChapter1DeadGuide() {
  GamePlay& stage = *Game::Stage();
  if (stage.CurChapterId() != AppConst::FirstChapterId) return false;
  stage.SetAICanShoot(false);
  stage.Continue();
  GuideOptions options;
  options.isHideHand = true;
  options.clickBgAction = ReviveForFree;
  // The first four deaths show talks 1 to 4, and later ones repeat the fourth. The count belongs
  // to the panel and starts again with a fresh one.
  Seam<GuideOverlay>::Get().ShowGuide(GuideType::Chapter1Dead, std::min(++mDeadCount, kDeathTalks), {}, options);
  return true;
}

}  // namespace kestrow
