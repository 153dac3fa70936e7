#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/anim/easing.h"
#include "engine/assets/assets.h"

namespace kestrow {

struct XmlElement;

/// A named moment of a clip.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::string arg;
};

/// Up to four numbers over time. It holds its first and last values outside its keys, and has at least one.
struct Curve {
  /// Where a moment falls among the keys: the two values on either side and the eased share of the way between them.
  struct Span {
    size_t from = 0;
    size_t to = 0;
    float share = 0;
  };

  Span Locate(float time) const;
  /// Curves with the same keys and easing share their spans.
  bool HasKeysOf(const Curve& other) const { return easing == other.easing && times == other.times; }

  Vec4 Sample(float time) const { return Sample(Locate(time)); }
  Vec4 Sample(const Span& span) const;
  /// The values are quaternions, x y z w.
  Quat SampleRotation(float time) const { return SampleRotation(Locate(time)); }
  Quat SampleRotation(const Span& span) const;

  std::vector<float> times;
  std::vector<Vec4> values;
  Easing easing = Easing::Linear;
};

/// Moves a bone. Such tracks are blended between states and layers.
struct BoneTrack {
  enum Channel { Position, Rotation, Scale };

  std::string bone;
  Channel channel = Position;
  Curve curve;
};

/// Writes a property of a node or a described field of one of its components. Such tracks are never blended.
struct FieldTrack {
  /// A name or a path below the animated node; empty for that node itself.
  std::string node;
  /// "position", "rotation", "scale", "active", "field" or "Component.field".
  std::string field;
  Curve curve;
};

struct Clip {
  /// Reads the form below. Throws when it is malformed.
  ///
  ///   <clip name="Open" loop="false" length="0.15">      the length defaults to the last key or event
  ///     <track node="Panel" field="scale" keys="0: 0.8; 0.15: 1" ease="OutBack"/>
  ///     <event time="0.15" name="OnOpened" arg=""/>
  ///   </clip>
  static Clip FromXml(const XmlElement& element);

  std::string name;
  float length = 0;
  bool loops = false;
  std::vector<BoneTrack> bones;
  std::vector<FieldTrack> fields;
  std::vector<ClipEvent> events;
};

/// The clips of one file: the animations of a model, or the `<clip>` children of an XML root.
struct ClipSet : Asset {
  static constexpr std::string_view kExtensions[] = {".glb", ".xml"};
  static std::shared_ptr<ClipSet> Load(const AssetFile& file);

  std::vector<std::shared_ptr<const Clip>> clips;
};

}  // namespace kestrow
