#include "data/save/player_simple_data.h"

#include "base/seam.h"
#include "base/text/text.h"
#include "core/language/language_util.h"
#include "data/save/device_identity.h"

namespace kestrow {

std::string DefaultCharName() {
  constexpr std::string_view kPadding = "86521";
  DeviceIdentity* device = Seam<DeviceIdentity>::Find();
  std::string digits = device ? device->GetDeviceId() : "";
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  // Made before the text tables load, on the first start, so the word is spelled here in each language.
  return LanguageUtil::GetStartWinLanguage("玩家|Player|玩家") + digits.append(kPadding).substr(0, kPadding.size());
}

std::string DefaultEquipBag() {
  std::vector<std::string> pieces;
  for (const int id : AppConst::DefaultEquips) {
    const Json piece =
        Json::Object({{"u", pieces.size() + 1}, {"e", id}, {"s", 1}, {"t", "0"}, {"l", "0"}, {"c", 0}, {"d", true}});
    pieces.push_back(piece.Dump());
  }
  return Join(pieces, "&");
}

}  // namespace kestrow
