/*
 * Launches a driven game on a phone whose calls are recorded and whose answers a test can script.
 * The phone is handed to the driver's options before any launch, and the helpers then reach the
 * hall, open windows and read texts.
 */
#include "support/game/phone_test.h"

#include "core/windows/panel_manager.h"
#include "driver/scenarios.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

// Noted before it is forwarded, since forwarding moves the arguments away. A method in `silentTo`
// gets an empty value.
NativeValue ScriptedNativeSide::Call(std::string_view className, std::string_view method, Args args) {
  mCalls.emplace_back(method, args);
  return silentTo.contains(method) ? NativeValue() : DesktopNativeSide::Call(className, method, std::move(args));
}

std::vector<NativeMessage> ScriptedNativeSide::TakeMessages() {
  // The desktop's messages go first; the test's queue is emptied, so none arrives twice.
  std::vector<NativeMessage> messages = DesktopNativeSide::TakeMessages();
  std::ranges::move(std::exchange(mScripted, {}), std::back_inserter(messages));
  return messages;
}

std::vector<ScriptedNativeSide::Args> ScriptedNativeSide::Calls(std::string_view method) const {
  std::vector<Args> calls;
  for (const auto& [name, args] : mCalls) {
    if (name == method) calls.push_back(args);
  }
  return calls;
}

PhoneTest::PhoneTest() {
  mOptions.nativeSide = &mPhone;
  StartAsVeteran(mOptions);
}

void PhoneTest::LaunchToHall() {
  LaunchAndSignIn();
  Drive().Wait(1);
}

void PhoneTest::Open(ViewName name) {
  PanelManager::Instance().GetWindow(name)->Show();
  Drive().Wait(0.3f);
}

std::string PhoneTest::TextOf(std::string_view widget) {
  const std::vector<Ref<Node>> found = UiSystem::FindVisible(widget);
  return found.empty() ? "" : found.front()->GetComponent<Text>()->GetText();
}

std::string PhoneTest::Toast() {
  Drive().Wait(0.1f);
  return ToastText();
}

}  // namespace kestrow
