#pragma once

#include <map>
#include <vector>

#include "base/ref.h"
#include "battle/session/stage/air_drop_skill_lib.h"
#include "battle/session/stage/scene_points.h"

namespace kestrow {

class Exploder;

/// Drops explosive crates and skill crates by turns while an `ActivityYear` stage counts down. On every stage it holds
/// the landing points and the skills that gift boxes give.
class AirdropManager : public Tracked {
 public:
  void Init(GamePlayMode mode);
  /// Collects the crates and landing points of the finished scene.
  void Load();
  void Uninit();

  /// Gives the soldier one of the pool's skills, if any is left.
  void PlayerPickSkill();
  int GetAvailableSkill() const { return mSkillLib.GetAvailableCount(); }

  std::vector<Ref<AirdropDestination>> DestinationList;

 private:
  struct Crate {
    /// Takes the crate away and frees its landing point. False when that has been done already.
    bool Remove() const;

    Ref<AirdropPoint> point;
    Ref<Exploder> exploder;
    Ref<AirdropDestination> destination;
  };

  void OnStart(int seconds) { mMaxTime = seconds; }
  void OnTimer(int secondsLeft);
  std::optional<Crate> PlaceCrate(AirdropType type);
  void DropExploder();
  void DropSkill();

  GamePlayMode mMode = GamePlayMode::None;
  std::map<AirdropType, std::vector<Ref<AirdropPoint>>> mTemplates;
  AirDropSkillLib mSkillLib;
  int mSpawnCount = 0;
  int mMaxTime = 0;
};

}  // namespace kestrow
