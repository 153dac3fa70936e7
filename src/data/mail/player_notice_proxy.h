#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "data/data_interface.h"
#include "data/hall_jump.h"
#include "data/mail/server_message.h"

namespace kestrow {

/// One notice of the board. A picture notice (its title is exactly "999") names a picture in place of its text.
struct NoticeItem {
  int Id = 0;
  JumpType linkTo = JumpType::None;
  int sort = 0;
  double startTime = 0, endTime = 0;
  MessageTexts Texts;

  const std::string& Title() const { return Texts.Current().title; }
  const std::string& Content() const { return Texts.Current().content; }
  const std::string& url() const { return Texts.Current().url; }
  bool IsPicture() const { return !url().empty(); }
};

/// The notice board: the notices that the server publishes for now, the festival that a notice starts, and how often
/// the board has opened by itself. It pops up at most once a local day, and three times in all until a notice with a
/// new id arrives. Standalone, every fetch is refused and the board stays empty.
class PlayerNoticeProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// `finish` runs once the answer, whatever it is, has been handled.
  void GetNotice(bool isInit, Action finish = {});
  bool IsReady() const { return mNoticeDatas.has_value(); }
  /// The notices to show, highest `sort` first.
  std::vector<NoticeItem> GetNoticeDatas() const;
  std::optional<int> FindNoticeByUrl(const std::string& url) const;
  void RemoveNotice(int id);

  /// The notice button's red dot, and whether the board may pop up by itself.
  bool RedPoint() const;
  bool IsCanPopupToday() const;
  void AddTodayPopup();

  /// Takes the notices from a server's answer to a fetch, as `PlayerMailProxy::ApplyReply` takes mails.
  void ApplyReply(const Json& reply);

  /// The pictures that a notice may show; others are dropped.
  static const std::vector<std::string>& PictureList();

 private:
  void OnWillGoToHall();
  void NoticeShow();
  std::optional<NoticeItem> ReadNotice(const Json& entry) const;
  void DoActivity();
  void CheckIsNewNotice();

  std::optional<std::vector<NoticeItem>> mNoticeDatas;
  bool showSure = false;
};

}  // namespace kestrow
