/*
 * Fetches the player's mails, turns each readable entry into a MailItem and swaps in the new list
 * sorted by status. Reads, claims and deletions go to the server first, and the local list changes
 * only after an OK reply. Status changes pass through ApplyStatuses, which also grants attachments
 * and saves when a mail becomes claimed. The ids already granted are kept apart from the list, so
 * they outlast each fetch.
 */
#include "data/mail/player_mail_proxy.h"

#include <algorithm>

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/windows/red_dot.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/mail/player_notice_proxy.h"
#include "data/mail/vip_mail_gift.h"
#include "data/save/client_data_manager.h"

namespace kestrow {
namespace {

using ServerMessage::ReadInt;

// Matches titles that begin with "#2"; the length test keeps both index reads inside the string.
bool IsVipTitle(const std::string& title) { return title.size() >= 2 && title[0] == '#' && title[1] == '2'; }

std::optional<MailStatus> ReadStatus(const Json& value) {
  const std::optional<int> status = ReadInt(value);
  // The range is checked before the cast, so a number beyond Delete refuses the entry instead of
  // becoming a status without a name.
  if (!status || *status < 0 || *status > static_cast<int>(MailStatus::Delete)) return std::nullopt;
  return static_cast<MailStatus>(*status);
}

/// The attachments written as a JSON text. Nothing when one of them can't be read.
std::optional<std::vector<BaseItem>> ReadAttachments(const Json& value) {
  // The list arrives as JSON text inside a JSON string, so it needs a second parse of its own.
  if (!value.IsString()) return std::nullopt;
  const std::optional<Json> list = Json::TryParse(value.AsString());
  if (!list || !list->IsArray()) return std::nullopt;
  std::vector<BaseItem> items;
  for (const Json& entry : list->Items()) {
    const std::optional<int> id = ReadInt(entry["itemCode"]);
    const Json& amount = entry["itemNum"];
    if (!id || !(amount.IsNumber() || amount.IsString())) return std::nullopt;
    // Reading the amount as a decimal can throw on text that is no number. One bad amount refuses
    // the whole list, so a mail never appears with only part of its attachments.
    try {
      items.push_back({*id, amount.AsDecimal()});
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return items;
}

void ToastRefusal(const std::string& code) { UITools::ShowToastByErrorCodeEx101(code); }

/// A request that got no answer shows its failure's code.
void ToastFailure(ServerCode code) { ToastRefusal(std::to_string(static_cast<int>(code))); }

}  // namespace

KESTROW_PROXY(PlayerMailProxy);
KESTROW_RED_DOT(Mail, {EventName::EVENT_MAIL_CHANGE},
                [] { return DB().PlayerMailProxy && DB().PlayerMailProxy->IsNeedLook(); });

void PlayerMailProxy::Init() {
  Events().Register(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerMailProxy::OnWillGoToHall});
}

void PlayerMailProxy::Uninit() {
  Events().Unregister(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME, {this, &PlayerMailProxy::OnWillGoToHall});
}

// Passes false so that the refreshed list raises EVENT_MAIL_CHANGE.
void PlayerMailProxy::OnWillGoToHall() { RequestMailData(false); }

void PlayerMailProxy::RequestMailData(bool isInit, Action finish) {
  // `finish` is captured by value because the reply can come after this call has returned. It runs
  // even when ApplyReply rejects the reply.
  const auto onReply = [this, isInit, finish](const Json& reply) {
    ApplyReply(reply, isInit);
    finish();
  };
  ServerDB::Instance().SendGetMailData({this, onReply}, {this, [finish](ServerCode) { finish(); }});
}

void PlayerMailProxy::ApplyReply(const Json& reply, bool isInit) {
  const Json& data = reply["data"];
  // Returning here keeps the old list and raises no event. An empty array passes and does replace
  // the list with an empty one.
  if (!ServerMessage::IsOk(reply) || !data.IsArray()) return;
  Mails mails;
  for (const Json& entry : data.Items()) {
    if (std::optional<MailItem> mail = ReadMail(entry)) mails.push_back(std::move(*mail));
  }
  mMailDatas = std::move(mails);
  Sort();
  // Needs the new list in place, and runs before the event so that listeners find the notices
  // already adjusted.
  CheckSkilGuideNotice();
  if (!isInit) Events().Trigger(EventName::EVENT_MAIL_CHANGE);
}

std::optional<MailItem> PlayerMailProxy::ReadMail(const Json& entry) const {
  const std::optional<int> id = ReadInt(entry["id"]);
  const std::optional<MailStatus> status = ReadStatus(entry["status"]);
  const std::optional<double> date = ServerMessage::ReadTime(entry["ctime"]);
  const auto bodies = ServerMessage::ReadBodies(entry["messageBodyList"]);
  // Mails the server lists as deleted are dropped along with unreadable ones, so no held mail
  // starts out as Delete.
  if (!id || !status || !date || !bodies || *status == MailStatus::Delete) return std::nullopt;

  MailItem mail{.Id = *id, .Status = *status, .Date = *date};
  // For these mails only the first title matters: the texts come from the local language table and
  // the amounts from VipMailGift, and the entry's itemList is not read. Without a gift source both
  // amounts are 0, but the mail still has two attachments and counts as claimable.
  if (IsVipTitle(bodies->front().title)) {
    const VipMailGift* gift = Seam<VipMailGift>::Find();
    mail.Texts.Push(LanguageUtil::CurSystemLanguageType(),
                    {LanguageUtil::GetLanguage("Vip_09"), LanguageUtil::GetLanguage("Vip_10"), ""});
    mail.Adjunct = {{AppConst::GoldId, gift ? gift->VipMailGold() : Decimal(0)},
                    {AppConst::DiamondId, gift ? gift->VipMailDiamonds() : Decimal(0)}};
    return mail;
  }
  const std::optional<std::vector<BaseItem>> attachments = ReadAttachments(entry["itemList"]);
  if (!attachments) return std::nullopt;
  // A single unknown item id drops the whole mail, since granting the rest would mark it claimed
  // with an item missing.
  if (!std::ranges::all_of(*attachments, [](const BaseItem& item) { return LogicUtil::IsValidId(item.id); }))
    return std::nullopt;
  for (const ServerMessage::RawBody& body : *bodies) mail.Texts.Push(body.language, {body.title, body.content, ""});
  mail.Adjunct = *attachments;
  return mail;
}

bool PlayerMailProxy::IsNeedGetAdjunct() const {
  // Only New and Read count as unclaimed; in any later status the attachments stay listed but no
  // longer ask for attention.
  return mMailDatas && std::ranges::any_of(*mMailDatas, [](const MailItem& mail) {
           return mail.IsHaveAdjunct() && (mail.Status == MailStatus::New || mail.Status == MailStatus::Read);
         });
}

// A New mail counts even without attachments, while a Read one counts only if it still has some to
// take.
bool PlayerMailProxy::IsNeedLook() const {
  return mMailDatas && (IsNeedGetAdjunct() || std::ranges::any_of(*mMailDatas, [](const MailItem& mail) {
                          return mail.Status == MailStatus::New;
                        }));
}

MailItem* PlayerMailProxy::GetMail(int id) {
  if (!mMailDatas) return nullptr;
  const auto found = std::ranges::find(*mMailDatas, id, &MailItem::Id);
  return found == mMailDatas->end() ? nullptr : &*found;
}

void PlayerMailProxy::ReadSingle(const std::vector<int>& ids, Action callback) {
  // With no ids nothing is sent and the callback does not run. Any ids after the first are
  // ignored.
  if (ids.empty()) return;
  const int id = ids.front();
  const auto onReply = [this, id, callback](const Json& reply) {
    if (!ServerMessage::IsOk(reply)) return ToastRefusal(ServerMessage::CodeText(reply));
    ApplyStatuses({{id, MailStatus::Read}});
    Events().Trigger(EventName::EVENT_MAIL_CHANGE);
    callback();
  };
  ServerDB::Instance().SendReadSingleMail(id, {this, onReply}, {this, &ToastFailure});
}

void PlayerMailProxy::ChangeMailStatus(const std::vector<int>& ids, const std::vector<MailStatus>& statuses,
                                       Action callback) {
  std::vector<std::pair<int, MailStatus>> changes;
  // Pairs ids with statuses up to the shorter list: ids 4, 5, 6 with the single status Read report
  // only mail 4.
  for (size_t i = 0; i < ids.size() && i < statuses.size(); ++i) changes.emplace_back(ids[i], statuses[i]);
  const auto onReply = [this, changes, callback](const Json& reply) {
    if (!ServerMessage::IsOk(reply)) return ToastRefusal(ServerMessage::CodeText(reply));
    ApplyStatuses(changes);
    Events().Trigger(EventName::EVENT_MAIL_CHANGE);
    callback();
  };
  ServerDB::Instance().SendMailStatus(changes, {this, onReply}, {this, &ToastFailure});
}

void PlayerMailProxy::Delete(const std::vector<int>& ids, Action callback) {
  std::vector<std::pair<int, MailStatus>> changes;
  // A deletion travels as an ordinary status change to Delete.
  for (const int id : ids) changes.emplace_back(id, MailStatus::Delete);
  const auto onReply = [this, ids, callback](const Json& reply) {
    if (!ServerMessage::IsOk(reply)) return ToastRefusal(ServerMessage::CodeText(reply));
    if (mMailDatas) {
      for (const int id : ids) {
        // The mails are erased here and do not go through ApplyStatuses. Each id is searched for
        // afresh, because an erase shifts the later elements and a fetch may have replaced the
        // list since the request; ids no longer listed are skipped.
        const auto found = std::ranges::find(*mMailDatas, id, &MailItem::Id);
        if (found != mMailDatas->end()) mMailDatas->erase(found);
      }
    }
    Events().Trigger(EventName::EVENT_MAIL_CHANGE);
    callback();
  };
  ServerDB::Instance().SendMailStatus(changes, {this, onReply}, {this, &ToastFailure});
}

void PlayerMailProxy::ApplyStatuses(const std::vector<std::pair<int, MailStatus>>& changes) {
  bool isGranted = false;
  for (const auto& [id, status] : changes) {
    MailItem* mail = GetMail(id);
    // A status only moves on: a report's late answer never makes a taken mail claimable again.
    if (!mail || status <= mail->Status) continue;
    mail->Status = status;
    // The insert succeeds only the first time an id is seen. If a later fetch lists a claimed mail
    // as Read again, a second claim moves its status but grants nothing.
    if (status == MailStatus::GetReward && mGrantedIds.insert(id).second) {
      GrantOnce(*mail);
      isGranted = true;
    }
  }
  // The server has marked the mails taken: what they brought must not be lost to a kill.
  if (isGranted) ClientDataManager::Instance().SaveClientData();
}

void PlayerMailProxy::GrantOnce(const MailItem& mail) {
  StatisticsTools::TriggerGetMailAttachment();
  for (const BaseItem& item : mail.Adjunct) {
    LogicUtil::AddItem(item.id, item.value, StatisticsTools::ResouceChangeReason::Mail);
    // Skins take an extra step. The lookup follows AddItem so that it can find what the grant has
    // just put in the bag; when it finds nothing, the step is skipped.
    if (LogicUtil::GetTypeById(item.id) != ItemType::Equip || !LogicUtil::IsEquipSkin(item.id)) continue;
    if (const EquipItemPtr skin =
            DB().PlayerEquipProxy->GetEquipByFragmentId(LogicUtil::GetEquipFragmentIdByEquipId(item.id))) {
      DB().PlayerEquipProxy->RemoveNewEquip(skin->uid());
      Events().Trigger(EventName::EVENT_EQUIP_GET_NEW);
    }
  }
}

void PlayerMailProxy::Sort() {
  // Lowest status first, with mails of equal status left in the server's order. This runs only
  // after a fetch, so a mail that is read or claimed keeps its place until the next one.
  if (mMailDatas) std::ranges::stable_sort(*mMailDatas, {}, &MailItem::Status);
}

// Removes the skin guide notice when no listed mail carries the first guide reward. Status is not
// looked at, so a claimed mail that is still listed keeps the notice. Only the held notice list
// changes, so a later notice fetch can bring it back until mails are fetched again.
void PlayerMailProxy::CheckSkilGuideNotice() {
  PlayerNoticeProxy* notices = DB().PlayerNoticeProxy ? &*DB().PlayerNoticeProxy : nullptr;
  if (!notices || !mMailDatas) return;
  const std::optional<int> guide = notices->FindNoticeByUrl(AppConst::SkinGuideNoticeImagePath);
  if (!guide) return;
  const int reward = AppConst::SkinGuideRewards.front();
  const bool isCarried = std::ranges::any_of(*mMailDatas, [reward](const MailItem& mail) {
    return std::ranges::any_of(mail.Adjunct, [reward](const BaseItem& item) { return item.id == reward; });
  });
  if (!isCarried) notices->RemoveNotice(*guide);
}

}  // namespace kestrow
