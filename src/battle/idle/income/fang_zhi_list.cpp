/*
 * Sorts reward lists for display by comparing kinds first, then ids; equal items keep their
 * incoming order.
 */
#include "battle/idle/income/fang_zhi_list.h"

#include <algorithm>

#include "data/items/item_type.h"

namespace kestrow::LogicUtil {
namespace {

int KindRank(ItemType kind) {
  using enum ItemType;
  constexpr ItemType kOrder[] = {Gold, Exp, Diamond, TransformStuff, StrengthenStuff, Equip};
  const auto found = std::ranges::find(kOrder, kind);
  // A kind missing from the table gets 6, one behind `Equip` at 5.
  return static_cast<int>(found - std::begin(kOrder));
}

bool ComesFirst(const BaseItem& x, const BaseItem& y) {
  const ItemType kindX = GetTypeById(x.id);
  const ItemType kindY = GetTypeById(y.id);
  if (kindX != kindY) return KindRank(kindX) < KindRank(kindY);
  if (kindX != ItemType::Equip) return x.id > y.id;
  // Equipment packs its traits into the id: 12030405 has quality 4, grade 3 and type 12. The last
  // two digits are not compared.
  const auto quality = [](int id) { return id % 10000 / 100; };
  const auto grade = [](int id) { return id % 1000000 / 10000; };
  if (quality(x.id) != quality(y.id)) return quality(x.id) > quality(y.id);
  if (grade(x.id) != grade(y.id)) return grade(x.id) > grade(y.id);
  return x.id / 1000000 < y.id / 1000000;
}

}  // namespace

std::vector<BaseItem> GetFangZhiList(std::vector<BaseItem> items) {
  std::ranges::stable_sort(items, ComesFirst);
  return items;
}

}  // namespace kestrow::LogicUtil
