#pragma once

#include <functional>
#include <string>

#include "platform/channel_sdks.h"

namespace kestrow {

enum class LoadGameType { Normal = 1, Relogin, SwitchLanguage };

/// Lets the player choose how to sign in, on the channels that offer a choice.
class SignInDialogs {
 public:
  virtual ~SignInDialogs() = default;
  /// Runs `then` once an account has been stored.
  virtual void ShowLoginDialog(SignInGroup group, std::function<void()> then) = 0;
  /// Runs `then` with the second account's open id; stores nothing.
  virtual void ShowBindDialog(SignInGroup group, std::function<void(const std::string&)> then) = 0;
};

/// The sign-in, switch-account and bind flows of the build's channel.
struct AccountTools {
  /// The steps of the application entry that the flows end in.
  struct GameSteps {
    std::function<void()> showLoading;
    std::function<void(LoadGameType)> loadGame;
    std::function<void(std::function<void()> then)> unloadGame;
  };

  static void Init(GameSteps steps);

  /// Settles an account, then loads the game.
  static void Login();
  /// Unloads the game, forgets the account, settles another and loads the game again.
  static void Relogin();

  /// A guest on a channel with a sign-in dialog, not yet bound to a second method.
  static bool IsCanBind();
  /// On a channel with no dialog, `then` never runs.
  static void Bind(std::function<void(const std::string& openId)> then);
  /// The server has accepted the binding.
  static void ExecBind(const std::string& openId);
  static void InitBinded(bool isBinded);
  static bool IsBinded();
};

}  // namespace kestrow
