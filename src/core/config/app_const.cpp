/*
 * Defines the static members that the header's list of constants declares, each initialised with
 * its default from there.
 */
#include "core/config/app_const.h"

namespace kestrow {

#define KESTROW_FIELD(Type, name, ...) Type AppConst::name{__VA_ARGS__};
KESTROW_APP_CONSTANTS(KESTROW_FIELD)
#undef KESTROW_FIELD

std::vector<std::pair<int, int>> AppConst::WeaponTypeRelationProperty() {
  return {{1, 16}, {2, 17}, {3, 18}, {4, 19}, {5, 20}, {6, 21}};
}

}  // namespace kestrow
