/*
 * Loads node trees from XML given as in-memory content and checks the nodes and component fields
 * that come out. A small component with a number, a colour, a node reference and a list of nested
 * records serves as the target for attributes and child elements. The tests cover includes, theme
 * shorthands, error reports and the asset requests beneath them.
 */
#include <gmock/gmock.h>

#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TreeLoaderTest = EngineTest;

struct Lamp : Component {
  struct Bulb {
    void Describe(Fields& f) { f("socket", socket); }
    Ref<Node> socket;
  };
  void Describe(Fields& f) override {
    f("power", power);
    f("tint", tint);
    f("aim", aim);
    // Each <bulb> child element fills one entry of the list, through the entry's own Describe.
    f("bulb", bulbs);
  }

  int power = 1;
  Color tint;
  Ref<Node> aim;
  std::vector<Bulb> bulbs;
};
KESTROW_COMPONENT(Lamp);

TEST_F(TreeLoaderTest, IncludesAreEditedAndTheirReferencesFollowEachCopy) {
  UseContent({{"lamp.xml", "<node><Lamp aim='head'><bulb socket='head'/></Lamp><node name='head'/></node>"},
              {"street.xml", R"(<node layer="Town">
                 <include path="LAMP" name="tall" power="5"><edit path="head" position="0 4 0"/></include>
               </node>)"}});
  // Instantiate makes a further copy, so the references must point at the head in this copy and
  // not at the one in the template. The include also finds lamp.xml although its path is in
  // capitals.
  const Ref<Node> street = Assets::Load<Template>("street")->Instantiate();
  const Ref<Node> head = street->Find("tall/head");
  const Ref<Lamp> lamp = street->GetComponentInChildren<Lamp>();
  EXPECT_EQ(street->Name(), "street");
  EXPECT_EQ(lamp->power, 5);
  EXPECT_TRUE(lamp->aim == head && lamp->bulbs.at(0).socket == head);
  EXPECT_EQ(head->Position().y, 4);
  // The layer is set on the street alone and reaches the head two levels below.
  EXPECT_EQ(head->Layer(), Layers::Index("Town"));
}

TEST_F(TreeLoaderTest, ShorthandsTakeParametersVariantsAndChildren) {
  UseContent({{"theme.xml", R"(<theme><constant name="red" value="#ff0000"/>
                 <define name="lamp" kind="plain" power="" cap=""><when kind="alarm" power="9"/>
                   <node><Lamp power="$power" tint="$red"/><node if="$cap" name="$cap"/><node name="in"><children/></node></node>
                 </define></theme>)"},
              {"row.xml", R"(<node><lamp name="a" kind="alarm" cap="lid" scale="2"><node name="guest"/></lamp>
                 <repeat count="2" from="1"><lamp name="b$i"/></repeat></node>)"}});
  const Ref<Node> row = Assets::Load<Template>("row")->Root();
  // The guest lands where the definition has <children/>, and the repeat counts from 1, so its two
  // copies are b1 and b2.
  EXPECT_TRUE(row->Find("a/lid") && row->Find("a/in/guest") && row->Find("b2"));
  // The alarm variant supplies 9; b1 keeps the plain kind, and its power stays at the field's own
  // 1.
  EXPECT_EQ(row->Find("a")->GetComponent<Lamp>()->power, 9);
  EXPECT_EQ(row->Find("a")->LocalScale().x, 2);
  EXPECT_EQ(row->Find("b1")->GetComponent<Lamp>()->power, 1);
  EXPECT_EQ(row->Find("b1")->GetComponent<Lamp>()->tint, Color::Hex(0xff0000));
  // Only "in" is left, since b1 names no cap and the conditional node is dropped.
  EXPECT_EQ(row->Find("b1")->ChildCount(), 1);
}

TEST_F(TreeLoaderTest, FaultsNameTheirFileAndLine) {
  UseContent({{"bad.xml", "<node>\n<Lamp power='x' aim='nobody'/>\n<Torch/>\n<include path='bad'/>\n</node>"}});
  // Faults are reported one by one, and the rest of the tree still loads.
  EXPECT_TRUE(Assets::Load<Template>("bad"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.xml:2: power"), HasSubstr("bad.xml:3: <Torch>"),
                                        HasSubstr("bad.xml:4: <include>"), HasSubstr("bad.xml:2: aim")));
}

TEST_F(TreeLoaderTest, FirstRequestEndsLaterAndNoAddressLeavesTheContent) {
  UseContent({{"a/note.txt", "hello"}});
  EXPECT_FALSE(Assets::Request("a/note").IsDone());
  RunFrames();
  EXPECT_TRUE(Assets::Request("a/note").IsDone());
  // This address would lead back to the existing note, yet it is refused for its form, as is the
  // absolute path below.
  EXPECT_FALSE(Assets::Load<TextAsset>("a/../a/note"));
  EXPECT_FALSE(Assets::Load<TextAsset>(mContentFolder.Path() + "/a/note"));
}

}  // namespace
}  // namespace kestrow
