/*
 * Forwards analytics events to the platform's native proxy, tagged with the key of the back end
 * that sent them. The static helpers find their Statistics object by key and go through its
 * private Send, which drops the event unless Init has run on that same object.
 */
#include "core/analytics/statistics.h"

#include <map>

#include "base/seam.h"
#include "engine/scene/engine.h"

namespace kestrow {

Statistics& Statistics::Instance(std::string_view key) {
  // An existing entry is left as it is, so a back end stays enabled between calls. Map nodes do
  // not move, so references handed out earlier survive the adding of further keys.
  return Service<std::map<std::string, Statistics>>().try_emplace(std::string(key), key).first->second;
}

void Statistics::Init() {
  mIsEnabled = true;
  // With an empty key the object reports itself enabled, yet no proxy is made and Send passes
  // nothing on.
  if (!Key.empty()) Seam<AnalyticsPlatform>::Get().CreateProxy();
}

void Statistics::Send(std::string_view method, std::string_view eventName, const EventParam& param) const {
  if (!mIsEnabled || Key.empty()) return;
  Seam<AnalyticsPlatform>::Get().CallProxy(method, Key, std::string(eventName), param.ToString());
}

void VrelGStatistics::Send(std::string_view eventName, const EventParam& param) {
  Statistics::Instance(kKey).LogEvent(eventName, param);
}

void VrelGStatistics::Cunstom(std::string_view eventName, const EventParam& param) {
  Statistics::Instance(kKey).CustomEvent(eventName, param);
}

void VrelGStatistics::SetUserUniqueId(std::string_view uniqueId) {
  Cunstom("set_user_unique_id", EventParam().Put("unique_id", uniqueId));
}

void VrelGStatistics::SetLevel(int level) { Cunstom("set_level", EventParam().Put("level", level)); }

void GDTStatistics::Send(std::string_view eventName, const EventParam& param) {
  Statistics::Instance(kKey).LogEvent(eventName, param);
}

void GDTStatistics::SetUserUniqueId(std::string_view uniqueId) {
  Statistics::Instance(kKey).CustomEvent("set_user_unique_id", EventParam().Put("user_unique_id", uniqueId));
}

void GDTStatistics::TriggerRegister() { Send("REGISTER", EventParam().Put("success", "true")); }
void GDTStatistics::TriggerLogin() { Send("LOGIN"); }
void GDTStatistics::TriggerCreateRole(std::string_view roleId) {
  Send("CREATE_ROLE", EventParam().Put("role_id", roleId));
}
void GDTStatistics::TriggerUpdateLevel(int level) { Send("UPDATE_LEVEL", EventParam().Put("level", level)); }

}  // namespace kestrow
