/*
 * Takes one draw from the shared source for each new generator.
 */
#include "core/util/math_util.h"

#include "engine/scene/engine.h"

namespace kestrow {

Random MathUtil::FreshRandom() { return Random(SharedRandom().Next()); }

}  // namespace kestrow
