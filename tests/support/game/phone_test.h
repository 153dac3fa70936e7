#pragma once

#include <set>

#include "core/windows/view_name.h"
#include "host/desktop_native_side.h"
#include "support/game/driven_test.h"

namespace kestrow {

/// The desktop's stand-in, except that it notes every call and leaves the methods in `silentTo` for the test to answer.
class ScriptedNativeSide : public DesktopNativeSide {
 public:
  using Args = std::vector<NativeValue>;

  NativeValue Call(std::string_view className, std::string_view method, Args args) override;
  std::vector<NativeMessage> TakeMessages() override;
  std::string IosSystemVersion() override { return iosVersion; }

  /// Arrives in the next frame.
  void Send(NativeMessage message) { mScripted.push_back(std::move(message)); }
  /// The arguments of each call of that method so far.
  std::vector<Args> Calls(std::string_view method) const;

  std::set<std::string, std::less<>> silentTo;
  std::string iosVersion;

 private:
  std::vector<std::pair<std::string, Args>> mCalls;
  std::vector<NativeMessage> mScripted;
};

/// Comes before `DrivenTest` among the bases, so that the phone outlives the game.
struct PhoneHolder {
  ScriptedNativeSide mPhone;
};

/// A driven test on a scripted phone, whose player needs no tutorial and so lands in the hall.
class PhoneTest : protected PhoneHolder, public DrivenTest {
 protected:
  PhoneTest();

  /// `LaunchAndSignIn`, and a moment for the hall to settle.
  void LaunchToHall();
  /// Shows the window and waits until it has opened.
  void Open(ViewName name);
  /// What the frontmost visible text of that name or path reads; empty when there is none.
  static std::string TextOf(std::string_view widget);
  /// What the toast reads, a moment from now; empty when none shows.
  std::string Toast();
};

}  // namespace kestrow
