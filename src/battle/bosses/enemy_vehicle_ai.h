#pragma once

#include "battle/enemies/ai/ai_base.h"

namespace kestrow {

class Vehicle;
struct VehicleData;

/// Drives a vehicle once to a random place in the enemies' zone, and wrecks it when its HP is gone.
class EnemyVehicleAI : public AIBase {
 public:
  /// Gives `node`, which has its `Vehicle`, the AI of that type, and the vehicle its HP. Throws when the id has no row.
  static Ref<EnemyVehicleAI> AddAIPersonComponent(Node& node, const std::string& aiType, int aiId);

  /// False when the tree can't be started.
  bool AIStart();
  bool IsDead() const;
  const VehicleData& GetVehicleData() const { return *mVehicleData; }

 protected:
  virtual void Init();
  void DriveTo(Vec3 target);

  Ref<Vehicle> mVehicle;
  bool mIsStarted = false;

 private:
  Vec3 DrawTarget() const;
  void FindTarget();
  void MoveTo();
  void Dead();

  const VehicleData* mVehicleData = nullptr;
};

/// Also swerves across the road when the soldier aims at it.
class AISUV : public EnemyVehicleAI {
 public:
  void OnFrame() override;

 private:
  void Init() override;
  void BeFired(bool isOnTarget, int targetGuid);

  bool mIsSwerving = false;
};

}  // namespace kestrow
