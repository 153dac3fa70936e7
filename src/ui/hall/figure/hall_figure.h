#pragma once

#include <vector>

#include "base/delegate.h"
#include "battle/weapons/property_helper.h"
#include "engine/scene/node.h"

namespace kestrow {

/// The models that these pieces put on a figure. A later piece wins over an earlier one of its type, and a weapon skin
/// over its weapon.
UIPlayerModel LoadModel(const std::vector<int>& equipIds);

/// What one displayed figure consists of.
struct RoleObjectData {
  Ref<Node> Role;
  /// Hovers beside the figure, and is no child of it.
  Ref<Node> UAV;
  Ref<Node> Weapon1;
  Ref<Node> Weapon2;
  /// What the figure is to wear: at most one id of each equipment type.
  std::vector<int> Equips;
  /// What it wears now.
  UIPlayerModel PlayerModel;
};

/// The soldier as the hall shows him, at the world's origin. Models load in the background: whatever was asked for last
/// is what he ends up wearing. Changes before the first `InitRole` do nothing. He starts hidden.
class HallFigure : public Tracked {
 public:
  /// `onBuilt` gets the body of every finished build.
  explicit HallFigure(std::string_view layer, Delegate<void(Ref<Node>)> onBuilt = {});

  /// Builds him anew from the worn pieces.
  void InitRole();
  bool IsStarted() const { return mRequest > 0; }

  /// In place of the piece of the same type.
  void PutOn(int equipId);
  /// The player's own piece of that type comes back, if he wears another.
  void TakeOff(int equipId);
  void ResetToWorn();

  void SetShown(bool isShown);
  /// Off while someone else drives the figure.
  void SetIdling(bool isIdling);
  void Turn(float degrees);

  const RoleObjectData& Data() const { return mData; }
  int Layer() const { return mLayer; }

 private:
  void ChangeCurrentEquip();
  void Dress();
  void Build(const UIPlayerModel& model);
  void Apply(const UIPlayerModel& model);
  /// Puts a new copy of a model in the place of `held`; an empty address leaves none.
  void Replace(Ref<Node>& held, const std::string& address, Ref<Node> parent, Vec3 position, const Quat& rotation);

  int mLayer;
  Delegate<void(Ref<Node>)> mOnBuilt;
  RoleObjectData mData;
  /// Counts the requests, so that the loads of an earlier one are known to be stale.
  int mRequest = 0;
  bool mIsShown = false;
};

}  // namespace kestrow
