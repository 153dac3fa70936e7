/*
 * Checks the JSON document type and the records built on it. Parsing and dumping must preserve key
 * order and number spelling, and records declared through a field list are read, written, merged
 * and looked up by that list.
 */
#include "base/json/json.h"

#include <gtest/gtest.h>

#include "base/json/record.h"
#include "base/ordered_map.h"

namespace kestrow {
namespace {

TEST(Json, KeepsOrderAndDigits) {
  const std::string text =
      R"({"z":18446744073709551615,"a":[1.50,79228162514264337593543950335,null],"s":"\n\u0001金"})";
  const Json json = Json::Parse(text);
  // An equal dump means that numbers keep their written digits: 1.50 stays 1.50, and values beyond
  // a double's precision survive.
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(json["z"].AsUint64(), UINT64_MAX);
  EXPECT_EQ(json["a"].Items()[1].AsDecimal(), Decimal::Max());
  EXPECT_THROW(json["z"].AsInt(), JsonError);
  // A repeated key keeps its first place but takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":[],"a":[2]})").DumpIndented(), "{\n  \"a\": [\n    2\n  ],\n  \"b\": []\n}");
}

TEST(Json, RefusesBrokenDocumentsAndNeverWritesOne) {
  using namespace std::string_literals;
  // The s suffix keeps the length of the text with the NUL inside, so what follows it is seen. The
  // last text nests 65 arrays, which is too deep.
  for (const std::string& bad : {""s, "{"s, "[1,]"s, "{} x"s, "{}\0x"s, std::string(65, '[') + std::string(65, ']')}) {
    EXPECT_FALSE(Json::TryParse(bad)) << bad;
  }
  // Neither a stray 0xFF byte nor NaN has a form in JSON, yet the dump must parse again.
  EXPECT_TRUE(Json::TryParse(Json::Object({{"name", "\xFF"}, {"rate", std::nan("")}, {"big", 1e30f}}).Dump()));
}

enum class Rule { Keep, Larger };
using Counts = OrderedMap<int, Decimal>;

// A field gives its type and name, then optionally its default and a tag that merging can select
// by.
#define KESTROW_SAMPLE_FIELDS(FIELD) \
  FIELD(int, id)                     \
  FIELD(std::string, name, "new")    \
  FIELD(uint32_t, best, 1, Rule::Larger) FIELD(Counts, counts) FIELD(std::vector<float>, weights) FIELD(Rule, rule)
struct Sample {
  KESTROW_RECORD(Sample, KESTROW_SAMPLE_FIELDS)
};

TEST(Record, ReadsWithDefaultsAndWritesInOrder) {
  const auto sample =
      FromJson<Sample>(Json::Parse(R"({"rule":1,"name":null,"x":0,"counts":{"9":1.0,"2":3},"weights":[0.1]})"));
  // The unknown x is dropped, the null name falls back to its default, and counts keeps 9 ahead of
  // 2 as read.
  EXPECT_EQ(ToJson(sample).Dump(),
            R"({"id":0,"name":"new","best":1,"counts":{"9":1.0,"2":3},"weights":[0.1],"rule":1})");
  for (const char* bad : {R"({"best":-1})", R"({"id":"x"})", R"({"weights":3})", "[]"}) {
    EXPECT_THROW(FromJson<Sample>(Json::Parse(bad)), JsonError) << bad;
  }
}

TEST(Record, MergesByTagAndFindsByName) {
  const Sample from{.id = 3, .best = 8};
  Sample to;
  MergeFields(from, to, [](const FieldInfo& field) { return field.tag == static_cast<int>(Rule::Larger); });
  EXPECT_EQ(to.id, 0);
  EXPECT_EQ(*FindField<Sample>("best")->As<uint32_t>(to), 8u);
  // Asking for a type other than the field's own gives null instead of a reinterpreted value.
  EXPECT_EQ(FindField<Sample>("best")->As<int>(from), nullptr);
  EXPECT_EQ(FindField<Sample>("none"), nullptr);
}

}  // namespace
}  // namespace kestrow
