#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/render/effects/sprite_style.h"
#include "engine/render/frame/drawable.h"

namespace kestrow {

/// A band that faces the camera along its whole length, changing width and colour from its start to its end.
class Ribbon : public Drawable {
 public:
  void Describe(Fields& f) override;

 protected:
  void DrawThrough(DrawList& list, std::span<const Vec3> points) const;

 private:
  SpriteStyle mStyle;
  /// At the start and at the end.
  Vec2 mWidth{0.1f};
  Color mColor;
  Color mEndColor;
};

/// A ribbon through points given in its node's space.
class LineRenderer : public Ribbon {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;

  /// Throws when the line has no such point.
  void SetPoint(size_t index, const Vec3& point) { mPoints.at(index) = point; }

 private:
  std::vector<Vec3> mPoints{Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f)};
};

/// A ribbon from its node back along the way that the node has come.
class TrailRenderer : public Ribbon {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;

  /// Forgets the way so far.
  void Clear() { mMarks.clear(); }

  /// How many seconds of the way stay visible.
  float time = 0.2f;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

 private:
  struct Mark {
    Vec3 position;
    float age;
  };
  /// Newest first.
  std::deque<Mark> mMarks;
};

}  // namespace kestrow
