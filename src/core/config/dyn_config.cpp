#include "core/config/dyn_config.h"

#include "core/config/client_config.h"
#include "core/singletons.h"

namespace kestrow {
namespace {

struct Switches : SingleManger<Switches> {
  bool isAdEnable = true;
  bool isRouletteEnable = PlatformDef::GetPlatform() != Platform::iOS;
  bool isEnableATTReq = PlatformDef::GetPlatform() == Platform::iOS;
};

}  // namespace

bool& DynConfigData::IsAdEnable() { return Switches::Instance().isAdEnable; }

bool& DynConfigData::IsRouletteEnable() { return Switches::Instance().isRouletteEnable; }

bool& DynConfigData::IsEnableATTReq() { return Switches::Instance().isEnableATTReq; }

void DynConfig::Load(Action then) { then(); }

}  // namespace kestrow
