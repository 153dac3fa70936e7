/*
 * Turns the animated sink height into the node's height and watches for one of two ends. A box
 * whose HP is gone takes the slain branch, which gives the reward; a tick that finds the box at
 * height 0 or below calls SetSuicide.
 */
#include "battle/enemies/ai/activity/gift_box_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/airdrop_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

using namespace ai_key;

void AIGiftBox::Describe(Fields& f) { f("sinkHeight", mSinkHeight); }

void AIGiftBox::OnFieldsChanged() {
  // Only the height comes from the field, so the box keeps the x and z where it was put.
  const Vec3 position = GetNode()->Position();
  GetNode()->SetPosition({position.x, mSinkHeight, position.z});
}

void AIGiftBox::AIInit(Action done, int defaultState) {
  EnemyPersonAI::AIInit(done, defaultState);
  mEnemy->Type = EHumanType::giftBox;
  // Lifts the box before its first tick, which would otherwise take one spawned at height 0 for
  // landed.
  OnFieldsChanged();
}

bt::NodePtr AIGiftBox::CreateBehaviourTree() {
  return bt::Selector(bt::List(WhenSlain([this] { DeadByHit(); }), When(kFrozen, 1, bt::Do([] {}))));
}

void AIGiftBox::UpdateEnemyState() {
  if (mEnemy && !mEnemy->IsDead() && mEnemy->Position().y <= 0) SetSuicide();
}

void AIGiftBox::DeadByHit() {
  if (Stage()) Stage()->AirdropManager->PlayerPickSkill();
  if (Player* soldier = Soldier()) soldier->Body().AddBuffEffect();
  Dead();
}

void AIGiftBox::Dead() {
  RaiseKill();
  EnemyPersonAI::Dead();
}

}  // namespace kestrow
