#include "core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text/text.h"

namespace kestrow {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return ReplaceAll(name ? name.get() : type.name(), "kestrow::", "");
}

}  // namespace kestrow
