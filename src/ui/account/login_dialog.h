#pragma once

#include "platform/account/account_tools.h"

namespace kestrow {

/// Lets the player choose a way to sign in, or a second one to bind, in the popup `LoginDialog`. A sign-in that does
/// not succeed is reported in a toast; unless it was for binding, the choice is offered again.
class AccountLogic : public SignInDialogs {
 public:
  void ShowLoginDialog(SignInGroup group, std::function<void()> then) override;
  void ShowBindDialog(SignInGroup group, std::function<void(const std::string&)> then) override;
};

}  // namespace kestrow
