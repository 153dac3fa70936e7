// Presses, by touch, every button that each hall tab shows and every button of each window those open, and names the
// ones after which nothing changed: no window, no widget or text on the screen, no field of the record.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/json/json.h"
#include "core/windows/panel_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "hall_fixture.h"

namespace kestrow {
namespace {

/// Long enough for a window to open or a toast to show.
constexpr float kAnswerTime = 1.2f;
constexpr float kGlance = 0.2f;

/// These leave the hall, which the walk can't come back from.
const std::set<std::string> kLeaveTheHall{"BeginBattleButton",  "StartButton",      "FightButton",   "BossButton",
                                          "SwichAccountCenter", "SwichAccountLeft", "LanguageButton"};

/// Buttons that rightly do nothing in the walk's record, by a part of their name: the portrait; the looks of buttons
/// that can't be used yet; slots and compose cells that hold nothing or can't be chosen; idle skills that are cooling
/// down or not learned; the talent that is picked already; and the diamond counter's way to a shop section that is in
/// view already.
constexpr std::array kIdleOnPurpose{"/RolInfoButton ",
                                    "/CantGetButton ",
                                    "/CantGetAllAdjunctRoot ",
                                    "/BuyGoldGray ",
                                    "/AutoComposeGrayButton ",
                                    "/EquipRoot/Slots/",
                                    "/EquipCompose/Body/Frame/FrameContent/BagView/",
                                    "/SkillBar/",
                                    "/TalentTab//AttackObj/Points/ #0",
                                    "/Diamond/BuyDiamond "};

bool IsIdleOnPurpose(const std::string& button) {
  return std::ranges::any_of(kIdleOnPurpose,
                             [&](std::string_view part) { return button.find(part) != std::string::npos; });
}

/// What a player could notice: the windows, every visible widget with its text, and the record's fields.
using Sight = std::map<std::string, std::string>;

Sight Look(Driver& driver) {
  Sight sight;
  const Json state = driver.State();
  for (const Json& window : state["windows"].Items()) sight["window " + window.AsString()];
  for (const auto& [field, value] : state["record"].Members()) sight["record " + field] = value.Dump();
  PanelManager::Instance().GuiCamera()->Walk(
      [&](Node& node) {
        if (!UiSystem::IsVisible(node)) return;
        const Ref<Text> text = node.GetComponent<Text>();
        sight[node.Path()] = text ? text->GetText() : "";
      },
      Search::ActiveOnly);
  return sight;
}

/// What came, went or changed between the two.
std::set<std::string> Changed(const Sight& from, const Sight& to) {
  std::set<std::string> changed;
  for (const auto& [key, value] : from) {
    if (const auto found = to.find(key); found == to.end() || found->second != value) changed.insert(key);
  }
  for (const auto& [key, value] : to) {
    if (!from.contains(key)) changed.insert(key);
  }
  return changed;
}

std::set<std::string> Without(const std::set<std::string>& all, const std::set<std::string>& some) {
  std::set<std::string> rest;
  std::ranges::set_difference(all, some, std::inserter(rest, rest.end()));
  return rest;
}

class LiveButtonsTest : public HallFixture {
 protected:
  /// Every button by a name of its own: its path and, among those of one path, its place on the screen, which stays the
  /// same when a list is built anew.
  static std::map<std::string, Ref<Node>> Named() {
    std::map<std::string, std::vector<Ref<Node>>> byPath;
    for (const Ref<Button>& button : Scenes::FindAllOfType<Button>())
      byPath[button->GetNode()->Path()].push_back(button->GetNode());
    std::map<std::string, Ref<Node>> named;
    for (auto& [path, nodes] : byPath) {
      const auto place = [](const Ref<Node>& node) {
        const Vec2 middle = node->GetComponent<UiRect>()->ScreenBounds().Center();
        return std::pair(-middle.y, middle.x);
      };
      std::ranges::stable_sort(nodes, {}, place);
      for (size_t index = 0; index < nodes.size(); ++index) named[fmt::format("{} #{}", path, index)] = nodes[index];
    }
    return named;
  }

  /// The buttons a finger can reach now.
  std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& [name, node] : Named()) {
      const Ref<Button> button = node->GetComponent<Button>();
      if (button->IsInteractable() && !kLeaveTheHall.contains(node->Name()) && Drive().TouchPoint(node)) {
        names.push_back(name);
      }
    }
    return names;
  }

  static Ref<Node> Find(const std::string& name) {
    const std::map<std::string, Ref<Node>> named = Named();
    const auto found = named.find(name);
    return found == named.end() ? nullptr : found->second;
  }

  /// Only the hall and its tab, as a player finds them after closing everything.
  void Home(const std::string& tab) {
    for (const auto& [type, window] : PanelManager::Instance().Windows()) {
      const ViewName name = type->viewName;
      if (name != ViewName::Hall && name != ViewName::TopPlayerInfo) window->Hide();
    }
    Drive().Wait(0.3f);
    Drive().Tap(tab);
    Drive().Wait(0.6f);
  }

  /// Presses the button at that path, if it is still there, and answers what came or went; empty when nothing did.
  /// Whatever changes by itself in the same time doesn't count.
  std::optional<std::set<std::string>> Press(const std::string& path) {
    const Ref<Node> target = Find(path);
    if (!Drive().TouchPoint(target)) return std::nullopt;
    const Sight before = Look(Drive());
    const std::set<std::string> noise = Watch(before);
    if (!Drive().TouchPoint(target)) return std::nullopt;
    const Sight still = Look(Drive());
    Drive().Tap(target);
    return Without(Watch(still), noise);
  }

  /// What changes from that sight over the answer time, seen often enough not to miss a toast.
  std::set<std::string> Watch(const Sight& from) {
    std::set<std::string> changed;
    for (float waited = 0; waited < kAnswerTime; waited += kGlance) {
      Drive().Wait(kGlance);
      changed.merge(Changed(from, Look(Drive())));
    }
    return changed;
  }

  void Report(const std::string& path, const std::optional<std::set<std::string>>& change) {
    if (change && change->empty() && !IsIdleOnPurpose(path)) mDead.push_back(path);
    if (change) ++mPressed;
  }

  std::vector<std::string> mDead;
  int mPressed = 0;
};

TEST_F(LiveButtonsTest, EveryButtonOfTheHallAndItsWindowsAnswersAPress) {
  Enter(1006004);
  CloseSignIn();
  for (const std::string tab : {"ShopToggle", "EquipToggle", "ChatperToggle", "PerksToggle", "TaskToggle"}) {
    Home(tab);
    const std::vector<std::string> outer = Reachable();
    for (const std::string& path : outer) {
      Home(tab);
      const auto change = Press(path);
      Report(path, change);
      if (!change) continue;
      const std::vector<std::string> opened = Reachable();
      const std::set<std::string> inner =
          Without(std::set(opened.begin(), opened.end()), std::set(outer.begin(), outer.end()));
      for (const std::string& innerPath : inner) {
        Home(tab);
        if (Press(path)) Report(innerPath, Press(innerPath));
      }
    }
  }
  EXPECT_GT(mPressed, 100) << "the walk reached too few buttons to say much";
  EXPECT_THAT(mDead, testing::IsEmpty());
}

}  // namespace
}  // namespace kestrow
