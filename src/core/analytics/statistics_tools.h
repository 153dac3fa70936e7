#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/decimal.h"
#include "base/enum_names.h"
#include "core/analytics/chest_box_type.h"
#include "core/analytics/statistics.h"

namespace kestrow {

enum class ItemType;

/// The analytics' own name for the chest kinds.
using SuppleBoxType = ChestBoxType;
enum class GameInitType { AccountSDKLogin = 1, ServerLogin, EnterGame };
enum class CurrentType { Gold, Diamond };
enum class ActivityType { None, ChunJie, Zombie };
KESTROW_ENUM_NAMES(ActivityType, None, ChunJie, Zombie)
enum class TaskType { None, Daily, Week, Month };
KESTROW_ENUM_NAMES(TaskType, None, Daily, Week, Month)

/// The catalogue of analytics events: features report plain values here, and each becomes a named event with its
/// parameters. It also follows the life of each reward video through the dispatcher's ad events.
struct StatisticsTools {
  using Text = std::string_view;

  enum class GuideType { Main, Grenade, Revive, Skin };
  enum class ResouceChangeType { Get, Cost };

  /// Why an amount changed.
  struct ResouceChangeReason {
    static constexpr char LevelUp[] = "升级";
    static constexpr char Battle[] = "战斗";
    static constexpr char Shop[] = "商店";
    static constexpr char Sign[] = "签到";
    static constexpr char FangZhi[] = "放置";
    static constexpr char Decompose[] = "分解";
    static constexpr char FreeDiamond[] = "免费钻石";
    static constexpr char Task[] = "任务";
    static constexpr char Strengthen[] = "装备强化";
    static constexpr char Transform[] = "装备改造";
    static constexpr char Supply[] = "神秘补给";
    static constexpr char VideoShop[] = "视频商城";
    static constexpr char Talent[] = "天赋";
    static constexpr char Lucky[] = "幸运转盘";
    static constexpr char Boss[] = "BOSS掉落";
    static constexpr char EndBoss[] = "关卡BOSS掉落";
    static constexpr char Offline[] = "离线收益";
    static constexpr char Legend[] = "传奇奖励";
    static constexpr char Mail[] = "邮件";
    static constexpr char EquipFragment[] = "装备碎片";
    static constexpr char Activity[] = "活动";
    static constexpr char Online[] = "在线奖励";
    static constexpr char NewVersionCompensation[] = "新版本补偿";
    static constexpr char Compose[] = "合成";
    static constexpr char ChapterPassReward[] = "闯关奖励";
  };

  struct ResouceChangeReasonDetail {
    static constexpr char MaterialSupplyBox[] = "材料补给箱";
    static constexpr char EquipSupplyBox[] = "传奇补给箱";
    static constexpr char SmallEnergePack[] = "小型体力包";
    static constexpr char BigEnergePack[] = "大型体力包";
    static constexpr char FangzhiGold24[] = "24小时放置收益";
    static constexpr char FangzhiGold72[] = "72小时放置收益";
    static constexpr char ShopEquipment[] = "商店购买装备";
  };

  // Reward videos.
  static void RegisterEvent();
  static void UnregisterEvent();
  /// Keeps a placement's latest extra arguments. No event carries them.
  static void SetAdParam(EVideoType type, std::vector<Json> args);
  static void TriggerAdButtonShow(EVideoType videoType);

  // The account and the app's life.
  static void TriggerSetAccountId(Text accountId) { VrelGStatistics::SetUserUniqueId(accountId); }
  static void SetLevel(int level) { VrelGStatistics::SetLevel(level); }
  static void TriggerRegister();
  static void TriggerBriscaGameInit(GameInitType type);
  static void TriggerBriscaLogin();
  static void TriggerBriscaLogout();

  // Battles and progress.
  static void TriggerEnterBattle(int chapterId, const std::vector<int>& equipList);
  static void TriggerEndBattle(int chapterId, int stepId, bool sucess, bool isDouble);
  static void TriggerEnterStep(int chapterId, int stepId);
  static void TriggerUnlock(int id, Text name);
  static void TriggerBriscaGuide(int typeIndex, int step, Text desc);
  static void TriggerBriscaLevelUp(int before, int after);

  // Grants and costs. `addOrReduce` is 1 for a grant and 0 for a cost.
  static void TriggerResourceChange(int resourceId, Text resourceName, ResouceChangeType changeType,
                                    const Decimal& changeValue, const Decimal& valueBefore, const Decimal& valueAfter,
                                    Text changeReson, Text reasonDetail = {});
  static void TriggerBriscaMoneyFlow(CurrentType type, int id, int addOrReduce, const Decimal& change,
                                     const Decimal& left, Text reason);
  static void TriggerBriscaItemFlow(ItemType type, int id, Text name, int addOrReduce, const Decimal& change,
                                    const Decimal& left, Text reason);

  // The hall's features.
  static void TriggerBriscaActivity(ActivityType type, int id, Text name);
  static void TriggerBriscaTask(TaskType type, int id, Text name);
  static void TriggerSign(Text rewardName, int count);
  static void TriggerOpenSuppleBox(SuppleBoxType type);
  static void TriggerGoToButtonClick(int tabNum, int btnNum);
  static void TriggerGetMailAttachment();

  // No back end of this build wants these.
  static void TriggerLogin() {}
  static void TriggerGuide(GuideType, int /*subType*/, int /*step*/) {}
  static void TriggerSetUserExitInfo(int /*dungeon*/, const Decimal& /*coin*/) {}
  static void TriggerSetUserRegisterTime() {}
  static void TriggerSetUserFirstLoginTime() {}
  static void TriggerSetUserViewAD(int /*count*/, double /*time*/) {}
};

struct GuideTypeUtil {
  static std::string_view ToDescription(StatisticsTools::GuideType type);
};

}  // namespace kestrow
