#pragma once

#include <vector>

#include "core/windows/ui_window.h"

namespace kestrow {

struct MailBhvr;

/// The mail box: the list of mails, one mail opened in a panel, and taking or deleting them one by one or all at
/// once. What a mail brings is granted by the mail box when the server agrees; this window only shows it.
class MailWin : public Window<MailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/mail/mail"; }

  /// Opens that mail in the panel.
  void OpenMail(int mailId);

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnBeginPlayHideAni() override;

  void OnMailChange();
  void UpdateButton();
  void FillList();
  void OnClickGetAllAdjunct();
  void OnClickGetAdjunctSingle(int mailId);
  void OnClickDeleAll();
  void PlayGetAdjunct(const std::vector<int>& mailIds);
};

}  // namespace kestrow
