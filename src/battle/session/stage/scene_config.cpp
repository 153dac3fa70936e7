/*
 * Copies a layout's markers into the scene, driven by a table that gives each list the name for
 * its copies and a rule for how many to take. The layout itself is only read, since clones are
 * what gets renamed.
 */
#include "battle/session/stage/scene_config.h"

#include "base/random.h"
#include "core/util/random_util.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kExploderChance = 0.2f;

enum class Take { All, None, AllForSkillRoll, One, OneByChance };

struct SceneClassDef {
  const char* list;
  const char* markerName;
  Take take;
};

constexpr SceneClassDef kLists[] = {
    {"MeshList", "静态物件", Take::All},
    {"ShelterList", "掩体", Take::All},
    {"PlateList", "板块", Take::All},
    {"LightList", "灯光", Take::None},
    {"SpawnPointList", "出生点", Take::All},
    {"LookAtPointList", "关注点", Take::All},
    {"FinishPointList", "结束点", Take::One},
    {"AIStopPointList", "AI停留点", Take::All},
    {"SlotMachinePointList", "老虎机", Take::AllForSkillRoll},
    {"ExploderList", "爆炸物", Take::OneByChance},
    {"AITargetPointList", "AI目标点", Take::All},
    {"AirdropPointList", "空投", Take::All},
    {"AirdropDestinationList", "空投落点", Take::All},
};

// An empty list returns at once, so Pick has something to choose from. The chance is rolled only
// for OneByChance: a roll of 0.15 gives one record, 0.6 none. Skill markers without a skill roll
// end up with nothing, as does None.
std::vector<Ref<Node>> Choose(std::vector<Ref<Node>> records, Take take, bool hasSkillRoll) {
  if (records.empty() || take == Take::All || (take == Take::AllForSkillRoll && hasSkillRoll)) return records;
  if (take == Take::One || (take == Take::OneByChance && SharedRandom().Value() < kExploderChance)) {
    return {RandomUtil::Pick(records)};
  }
  return {};
}

}  // namespace

std::string SceneConfig::AddressOf(int sceneId) { return fmt::format("r:Config/SceneConfig/scene-{}", sceneId); }

void SceneConfig::Build(const Node& layout, bool hasSkillRoll) {
  for (const SceneClassDef& kind : kLists) {
    const Ref<Node> list = layout.Find(kind.list);
    // A layout may leave out lists it has no use for.
    if (!list) continue;
    for (const Ref<Node>& record : Choose(list->Children(), kind.take, hasSkillRoll)) {
      record->Clone()->SetName(kind.markerName);
    }
  }
}

}  // namespace kestrow
