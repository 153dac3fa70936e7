/*
 * Fetches a JSON document named after the platform and app version, and writes its values over the
 * switches and the `AppConst` fields. `DynConfig::Load` starts a timer and then `TryLoad`; a
 * failed request schedules `TryLoad` again, while an answer goes through `DynConfigData::LoadData`
 * before the waiting action runs. `LoadData` passes each constant that the document names to
 * `SetAppConstField`, which checks a copy before it replaces the field.
 */
#include "core/config/dyn_config.h"

#include <algorithm>

#include "base/json/record.h"
#include "core/config/app_const.h"
#include "core/config/client_config.h"
#include "core/config/config_loader.h"
#include "core/log.h"
#include "core/singletons.h"
#include "core/time/coroutine_util.h"
#include "core/time/timeout.h"
#include "core/util/path_util.h"
#include "engine/assets/assets.h"

namespace kestrow {
namespace {

// The defaults read the platform when the object is made, so `ClientConfig::Platform` must be set
// by then.
struct Switches : SingleManger<Switches> {
  bool isAdEnable = true;
  bool isRouletteEnable = PlatformDef::GetPlatform() != Platform::iOS;
  bool isEnableATTReq = PlatformDef::GetPlatform() == Platform::iOS;
};

constexpr float kTimeLimit = 2;
constexpr int kQuickRetries = 3;
constexpr float kRetryDelay = 5;

/// The constants that something is divided by, or that count the steps of a loop.
constexpr std::string_view kPositiveConstants[] = {"DesignWidth", "DesignHeight",          "DefaultHP",
                                                   "MaxEnergy",   "EnergyRecoverInterval", "EquipCanComposeNum"};
/// The lists whose items are places in another list. As built, each holds the last of those places.
constexpr std::string_view kListsOfPlaces[] = {"TotalSkillIcon", "TotalEquipQualityList"};

template <class T>
void Read(const Json& json, T& value) {
  ReadJson(json, value);
}

void Read(const Json& json, Color& color) {
  color = {json.At("r").AsFloat(), json.At("g").AsFloat(), json.At("b").AsFloat(),
           json.Has("a") ? json["a"].AsFloat() : 1};
}

// A longer list is accepted and a shorter one refused: `EquipTransformUnlockLevels` starts with 5
// items, so a list of 4 throws before anything is cleared.
template <class T>
void Read(const Json& json, std::vector<T>& list) {
  // Lists are looked into by quality, grade or slot.
  if (json.Items().size() < list.size()) throw JsonError("The list is too short");
  list.clear();
  for (const Json& item : json.Items()) Read(item, list.emplace_back());
}

template <class T>
void SetAppConstField(std::string_view name, T& field, const Json& json) {
  T value = field;
  Read(json, value);
  if constexpr (std::is_arithmetic_v<T>) {
    // Written as `!(value > 0)` so that a NaN is refused along with zero and negatives.
    if (!(value > 0) && std::ranges::count(kPositiveConstants, name) > 0) throw JsonError("The value is not positive");
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (name.ends_with("Path") && !Assets::Exists(value)) throw JsonError("The game has no such asset");
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    // `field` still holds the old list here, and its largest item is the limit: 3 for
    // `TotalSkillIcon` as built, so a 4 is refused.
    const auto isPlace = [&field](int item) { return item >= 0 && item <= std::ranges::max(field); };
    if (std::ranges::count(kListsOfPlaces, name) > 0 && !std::ranges::all_of(value, isPlace)) {
      throw JsonError("An item is out of range");
    }
  }
  field = std::move(value);
}

void TryLoad(Action then, int failCount) {
  const std::string file = PlatformDef::GetPlatformVersion() + ".json";
  const auto apply = [then](const std::optional<Json>& document) {
    // A body that did not parse skips `LoadData` but still runs `then`, and is not fetched again.
    if (document) DynConfigData::LoadData(*document);
    then();
  };
  const auto retry = [then, failCount](const std::string& error) {
    Log::Info("load dyn config fail: {}", error);
    // Fail counts 0, 1 and 2 retry with no delay; from the fourth failed request on, each retry
    // waits 5 seconds.
    CoroutineUtil::StartDelayExec(failCount < kQuickRetries ? 0 : kRetryDelay, [=] { TryLoad(then, failCount + 1); });
  };
  ConfigLoader::LoadConfig(PathUtil::JoinPath({ServerDef::ConfigURLRoot(), "config", file}), /*isSecureOnly=*/false,
                           apply, retry);
}

}  // namespace

bool& DynConfigData::IsAdEnable() { return Switches::Instance().isAdEnable; }

bool& DynConfigData::IsRouletteEnable() { return Switches::Instance().isRouletteEnable; }

bool& DynConfigData::IsEnableATTReq() { return Switches::Instance().isEnableATTReq; }

void DynConfigData::LoadData(const Json& document) {
  for (const auto& [name, isOn] : {std::pair("enableAd", &IsAdEnable()),
                                   {"enableRoulette", &IsRouletteEnable()},
                                   {"enableATTReq", &IsEnableATTReq()}}) {
    if (document[name].IsBool()) *isOn = document[name].AsBool();
  }
  const Json& constants = document["AppConst"];
  AppConst::ForEachField([&constants](std::string_view name, auto& field) {
    // Caught for each field, so that one bad value does not keep the other constants from loading.
    try {
      if (!constants[name].IsNull()) SetAppConstField(name, field, constants[name]);
    } catch (const JsonError& error) {
      Log::Error("load AppConst dyn property[{}] error: {}", name, error.what());
    }
  });
}

void DynConfig::Load(Action then) {
  if (ServerDef::ConfigURLRoot().empty()) return then();
  const Timeout limit = Timeout::Start(kTimeLimit, then);
  const auto finishInTime = [limit, then] {
    // Past the time limit the document has still been applied by `TryLoad`; only a second call of
    // `then` is left out.
    if (!limit) return;
    limit.Stop();
    then();
  };
  TryLoad(finishInTime, 0);
}

}  // namespace kestrow
