#pragma once

#include "base/delegate.h"
#include "engine/anim/clip.h"
#include "engine/scene/node.h"

namespace kestrow {

using FieldWriter = Delegate<void(Vec4)>;

/// What writes the track's values into its field below `root`; empty when there is no such node, or no such field
/// of a type that a clip can move.
FieldWriter BindField(const Ref<Node>& root, const FieldTrack& track);

}  // namespace kestrow
