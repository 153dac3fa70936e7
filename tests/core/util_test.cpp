/*
 * Checks small helpers for text, random picks, named fields, node lookup, paths and event
 * parameters. Helpers with a fixed result are compared with tables or literals. The random ones
 * are called many times and judged by their counts or by the set of distinct results, so those
 * tests depend on having enough rounds.
 */
#include <set>

#include "core/analytics/event_param.h"
#include "core/core_test.h"
#include "core/util/engine_util.h"
#include "core/util/fields_op_util.h"
#include "core/util/filter_word.h"
#include "core/util/math_util.h"
#include "core/util/path_util.h"
#include "core/util/random_util.h"
#include "core/util/string_util.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using UtilTest = CoreTest;

TEST_F(UtilTest, AmountsAreCutToOneDecimalOfTheirUnit) {
  // Digits are cut and not rounded: 12399 gives 12.3K, and 10050 gives 10K because a zero decimal
  // is dropped. Thousands start at 10000 and millions at 10000000, so 9999999 is still 9999.9K.
  // Negative amounts are not shortened.
  const std::pair<int64_t, const char*> cases[] = {
      {9999, "9,999"},     {10000, "10K"},       {10050, "10K"},    {12399, "12.3K"},       {1234567, "1234.5K"},
      {9999000, "9,999K"}, {9999999, "9999.9K"}, {10000000, "10M"}, {25500000000, "25.5B"}, {-50000, "-50,000"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(StringUtil::FormatNumberToString(amount), text);
}

TEST_F(UtilTest, TheFilterMasksWholeLatinWordsAndAnyOtherWord) {
  FilterWord filter;
  // The list mixes both line endings, an empty line and a duplicate, none of which may become a
  // word of its own or upset the matching.
  filter.AllFilterWord = "ab\r\n\nx\nab\n坏人\n\xEF\xBF\xBF!";
  // A longer Latin word is masked unless a letter follows: "abc" stays, but "cab!" loses its end.
  // The single letter is masked even inside "taxi". Case matters, and full-width letters match
  // their plain forms.
  const std::pair<const char*, const char*> cases[] = {
      {"ab x", "** *"},        {"abc", "abc"},   {"cab!", "c**!"},       {"AB", "AB"},
      {"ａｂ！", "**！"},      {"taxi", "ta*i"}, {"大坏人们", "大**们"}, {"大坏", "大坏"},
      {"\xEF\xBF\xBF!", "**"}, {"", ""}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(filter.Filter(text, u'*'), masked);
}

TEST_F(UtilTest, WeightedPicksFollowTheWeightsAndDoNotRepeat) {
  const RandomUtil::Weighted<char> entries = {{'a', 0}, {'b', 3}, {'c', 1}, {'d', 0}};
  std::map<char, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[RandomUtil::RandomOne(entries).value()];
  // Weight 3 of 4 over 4000 draws gives 3000 on average with a standard deviation near 27, so 120
  // leaves more than four deviations of room.
  EXPECT_NEAR(counts['b'], 3000, 120);
  EXPECT_EQ(counts['b'] + counts['c'], 4000);
  // Three are asked for but two have a weight, so two come back. Asking for as many as the list
  // holds returns the whole list in its order, zero weights included.
  EXPECT_THAT(RandomUtil::RandomByCount(entries, 3), UnorderedElementsAre('b', 'c'));
  EXPECT_THAT(RandomUtil::RandomByCount(entries, 4), ElementsAre('a', 'b', 'c', 'd'));
  EXPECT_EQ(RandomUtil::RandomOne(RandomUtil::Weighted<char>{{'a', 0}}), std::nullopt);
}

TEST_F(UtilTest, OneShuffleReachesEveryOrderAndTheOtherMovesEveryElement) {
  std::set<std::vector<int>> swapped, cycled;
  for (int i = 0; i < 200; ++i) {
    std::vector first{0, 1, 2}, second{0, 1, 2};
    swapped.insert(RandomUtil::RandomList(first));
    cycled.insert(MathUtil::SortRandom(second));
  }
  // Three elements have 3! = 6 orders, but only two of those leave no element in its place, which
  // is all that the second shuffle may produce.
  EXPECT_EQ(swapped.size(), 6u);
  EXPECT_THAT(cycled, ElementsAre(std::vector{1, 2, 0}, std::vector{2, 0, 1}));
}

TEST_F(UtilTest, NormalValuesKeepToTheirLimitAndDecimals) {
  std::set<float> values;
  for (int i = 0; i < 300; ++i) values.insert(RandomUtil::Normal_rand("10", "5", "1"));
  EXPECT_THAT(values, ElementsAre(9, 10, 11));
  // With this constant the chance starts at 8.47% and grows by as much after each miss, which
  // averages out at 25%.
  EXPECT_NEAR(RandomUtil::CfromP(0.25f), 0.0847f, 1e-4f);
}

#define KESTROW_SAMPLE_FIELDS(FIELD) FIELD(int, sceneId3, 1203) FIELD(float, speed, 2.5f) FIELD(std::string, name, "x")
struct Sample {
  KESTROW_RECORD(Sample, KESTROW_SAMPLE_FIELDS)
};

TEST_F(UtilTest, FieldsAreReachedByNameAndAMissIsLogged) {
  Sample row;
  // The field holds 2.5, and the integer helper drops the fraction: the result is 7, not 7.5.
  FieldsOpUtil::AddToFieldInt(row, "speed", 5);
  EXPECT_EQ(row.speed, 7);
  EXPECT_EQ(FieldsOpUtil::GetFieldInt(row, "sceneId3"), 1203);
  EXPECT_EQ(FieldsOpUtil::GetFieldInt(row, "sceneId4"), 0);
  // A field of the wrong type also reads as 0, but logs a different error from an unknown name.
  EXPECT_EQ(FieldsOpUtil::GetFieldInt(row, "name"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fieldname[sceneId4] not find"), HasSubstr("InvalidCastException")));
}

TEST_F(UtilTest, ADirectChildWinsAndThenTheLaterSubtree) {
  const Ref<Node> root = Node::Create("Root");
  for (const char* branch : {"Early", "Late"}) Node::Create("Leaf", Node::Create(branch, root));
  EXPECT_EQ(EngineUtil::GetLinkPath(EngineUtil::FindChildByName(root, "Leaf")), "Root.Late.Leaf");
  Node::Create("Leaf", root);
  EXPECT_EQ(EngineUtil::GetLinkPath(EngineUtil::FindChildByName(root, "Leaf")), "Root.Leaf");
}

TEST_F(UtilTest, PathsAreJoinedWithSingleSlashes) {
  // Empty parts vanish and slashes of both kinds are trimmed where parts meet, while the double
  // slash of the scheme survives.
  EXPECT_EQ(PathUtil::JoinPath({"http://host/", "", "/config\\", "a.json"}), "http://host/config/a.json");
}

TEST_F(UtilTest, EventParametersAreWrittenByKind) {
  EXPECT_EQ(EventParam().ToString(), "{}");
  // "level" is put as a number and then as text, and the number is what gets written. A whole
  // double keeps its ".0".
  EXPECT_EQ(
      EventParam().Put("ok", true).Put("sum", 1000.0).Put("level", 3).Put("level", "高").Put("name", "战斗").ToString(),
      R"({"level":3,"name":"战斗","sum":1000.0,"ok":true})");
}

}  // namespace
}  // namespace kestrow
