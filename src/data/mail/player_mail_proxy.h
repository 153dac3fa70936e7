#pragma once

#include <optional>
#include <set>
#include <vector>

#include "base/delegate.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"
#include "data/mail/server_message.h"
#include "data/server/server_db.h"

namespace kestrow {

/// One mail as the game server sent it.
struct MailItem {
  int Id = 0;
  MailStatus Status = MailStatus::New;
  /// When it was sent, on the game clock.
  double Date = 0;
  std::vector<BaseItem> Adjunct;
  MessageTexts Texts;

  const std::string& Title() const { return Texts.Current().title; }
  const std::string& Content() const { return Texts.Current().content; }
  bool IsHaveAdjunct() const { return !Adjunct.empty(); }
};

/// The mail box: the player's mails as the server last listed them, and the reports of reads, claims and deletions.
/// Each fetch replaces the list as a whole, so callers keep a mail's id, never a pointer into the list. A claim grants
/// a mail's attachments once in a run, whatever a later fetch says of it. Standalone, every request is refused and
/// the box stays empty.
class PlayerMailProxy : public DataInterface {
 public:
  using Mails = std::vector<MailItem>;

  void Init() override;
  void Uninit() override;

  /// `finish` runs once the answer, whatever it is, has been handled. `isInit` keeps `EVENT_MAIL_CHANGE` quiet.
  void RequestMailData(bool isInit, Action finish = {});
  bool IsReady() const { return mMailDatas.has_value(); }
  bool IsNeedGetAdjunct() const;
  /// The mail button's red dot: a mail not opened yet, or attachments not taken.
  bool IsNeedLook() const;
  /// Null before the first list.
  const Mails* GetMailDatas() const { return mMailDatas ? &*mMailDatas : nullptr; }
  MailItem* GetMail(int id);

  /// Reports the first id as read. Actions run only once the server has agreed.
  void ReadSingle(const std::vector<int>& ids, Action callback = {});
  void ChangeMailStatus(const std::vector<int>& ids, const std::vector<MailStatus>& statuses, Action callback = {});
  void Delete(const std::vector<int>& ids, Action callback = {});

  /// Takes the list from a server's answer to a fetch. A list that can't be read leaves the one held; an entry that
  /// can't be read is left out.
  void ApplyReply(const Json& reply, bool isInit);

 private:
  void OnWillGoToHall();
  std::optional<MailItem> ReadMail(const Json& entry) const;
  void ApplyStatuses(const std::vector<std::pair<int, MailStatus>>& changes);
  void GrantOnce(const MailItem& mail);
  void Sort();
  void CheckSkilGuideNotice();

  std::optional<Mails> mMailDatas;
  /// Mails whose attachments this run has granted.
  std::set<int> mGrantedIds;
};

}  // namespace kestrow
