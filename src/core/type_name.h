#pragma once

#include <string>
#include <typeinfo>

namespace kestrow {

/// The type's name as the source spells it, without our namespace.
std::string TypeName(const std::type_info& type);

}  // namespace kestrow
