#pragma once

#include <memory>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/assets/template.h"

// Binary glTF 2.0. The format is right-handed, so everything is mirrored in x on its way in. Both functions throw when
// the file is broken.

namespace kestrow {

/// The file's scene below a root that bears the file's name. A node's extras may give its "layer", "tag" and "active".
/// A skinned vertex follows its heaviest joint.
std::shared_ptr<Template> LoadGltf(const AssetFile& file);

/// The file's animations. Their extras may give "loop", and "events": objects with a "time", a "name" and an "arg".
std::vector<Clip> LoadGltfClips(const AssetFile& file);

}  // namespace kestrow
