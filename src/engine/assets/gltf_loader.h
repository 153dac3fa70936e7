#pragma once

#include <memory>

#include "engine/assets/template.h"

namespace kestrow {

/// Builds a template from a binary glTF file. Throws when the file is broken.
std::shared_ptr<Template> LoadGltf(const AssetFile& file);

}  // namespace kestrow
