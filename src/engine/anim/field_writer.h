#pragma once

#include "base/delegate.h"
#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace kestrow {

using FieldWriter = Delegate<void(Vec4)>;

/// What writes the track's values into its field below `root`; empty when there is no such node, or no such field
/// of a type that a clip can move.
FieldWriter BindField(const Ref<Node>& root, const FieldTrack& track);
/// Whether what the track writes may run hooks, which can change anything, the animation included: false only for
/// the node's own position, rotation and scale.
bool MayRunHooks(const FieldTrack& track);

}  // namespace kestrow
