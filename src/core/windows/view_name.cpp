/*
 * Expands the window list into a switch that names ids and an array in list order.
 */
#include "core/windows/view_name.h"

namespace kestrow {

std::string_view ViewNameText(ViewName name) {
  switch (name) {
#define KESTROW_VIEW(name, value) \
  case ViewName::name: return #name;
    KESTROW_VIEW_NAMES(KESTROW_VIEW)
#undef KESTROW_VIEW
  }
  // A number outside the list gets empty text.
  return {};
}

std::span<const ViewName> ViewNamesInOrder() {
#define KESTROW_VIEW(name, value) ViewName::name,
  static constexpr ViewName kOrder[] = {KESTROW_VIEW_NAMES(KESTROW_VIEW)};
#undef KESTROW_VIEW
  return kOrder;
}

}  // namespace kestrow
