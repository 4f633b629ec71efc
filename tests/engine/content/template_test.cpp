/*
 * Loads XML templates and checks what comes of them: bound fields, callbacks, fault messages,
 * layout and the game's own assets. Load wraps a body in a Test template, beside a fixed Rack
 * template, in a bundle made in memory. Shelf records its callbacks in the shared list calls,
 * which the fixture empties before each test. The last test walks the real bundles twice, first to
 * collect parts and then to load what is not one.
 */
#include <set>

#include "drive/template_parts.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

class Shelf : public Component {
 public:
  int jars = 0;
  Ref<SceneObject> label;
  std::vector<Ref<SceneObject>> hooks;
  FIELDS(jars, label, hooks)

 private:
  void OnCreated() override { calls.push_back("created"); }
  void OnStart() override { calls.push_back("start"); }
  void OnUpdate() override { calls.push_back("update"); }
  void OnDestroyed() override { calls.push_back("destroyed " + label->name); }
};
REGISTER_CLASS(Shelf, Component);

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() { calls.clear(); }
  static Ref<SceneObject> Load(const std::string& body) {
    return Bundle::FromEntries(
               {{"Xml/Rack",
                 "<Template name='Rack' params='count=2'><Shelf jars='${count * 3}'><Node "
                 "name='Inner'><Children/></Node>"
                 "<Repeat count='$count'><Node field='hooks' position='${i * 10} 0'/></Repeat></Shelf></Template>"},
                {"Xml/Test", "<!-- content/test.xml:10 -->\n<Template name='Test'>\n" + body + "</Template>"}})
        ->Load<SceneObject>("Test");
  }
};

TEST_F(TemplateTest, ACloneIsBoundToItsOwnPartsAndStartsLater) {
  // With count 3, jars is 3 * 3 = 9 and the hooks stand at x 0, 10 and 20. The label goes where
  // Rack has Children, inside Inner, yet binds to the Shelf's field.
  const auto shelf = Clone(Load("<Rack count='3'><Node field='label'/></Rack>"))->GetComponent<Shelf>();
  EXPECT_EQ(shelf->jars, 9);
  EXPECT_EQ(shelf->label, shelf->Owner()->Find("Inner/label"));
  EXPECT_EQ(shelf->hooks.at(2)->Position(), Vec3(20, 0, 0));
  EXPECT_THAT(calls, ElementsAre("created"));

  Destroy(shelf->Owner());
  // Destroy waits for the frame: the shelf still starts and updates once, and is gone before a
  // second update.
  StepFrames(2);
  EXPECT_THAT(calls, ElementsAre("created", "start", "update", "destroyed label"));
}

TEST_F(TemplateTest, AFaultNamesItsFileAndLine) {
  const std::pair<std::string, std::string> faults[] = {
      {"<Node>\n<Cupboard/></Node>", "content/test.xml:12: there is no template or class Cupboard"},
      {"<Rack lids='1'/>", "content/test.xml:11: Test has no field lids"},
      {"<Rack/>", "content/test.xml:11: Shelf needs label"},
      {"<Shelf jars='many'/>", "content/test.xml:11: jars cannot be \"many\""},
      {"<Node name='$missing'/>", "there is no parameter missing"},
      {"<Node><Repeat count='1e9'><Repeat count='1e9'/></Repeat></Node>", "expands without end"},
  };
  for (const auto& [body, message] : faults) {
    EXPECT_FALSE(Load(body));
    // One error per text: a fault must not set off others, and TakeErrors must leave none for the
    // next row.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(message)));
  }
}

TEST_F(TemplateTest, RectanglesFollowTheirParentAndKeepTheirPlaceWhenMoved) {
  const auto root = Spawn(
      "<Node size='200 100'><Node name='a' anchor='top-right' size='20'/><Node name='b' inset='10' scale='2'/></Node>");
  const auto corner = root->Find("a");
  // Centred on the origin, the root now has its top right at (200, 50), so a's lower left is (180,
  // 30). An inset of 10 leaves b 380 by 80, its scale not counted.
  root->SetSize({400, 100});
  EXPECT_EQ(corner->WorldCorners()[0], Vec3(180, 30, 0));
  EXPECT_EQ(root->Find("b")->Size(), Vec2(380, 80));

  corner->SetParent(root->Find("b"));
  EXPECT_EQ(corner->WorldCorners()[0], Vec3(180, 30, 0));
}

// The shipped bundles, then each hosted one in turn, as a location is only ever loaded on its own.
void ForEachBundle(const std::function<void(Bundle&)>& visit) {
  for (const auto& bundle : Content::Bundles()) visit(*bundle);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::Folder() / "host")) {
    if (std::filesystem::exists(Content::Folder() / "shipped" / entry.path().filename()) || !entry.is_regular_file())
      continue;
    if (const auto bundle = Bundle::Open(entry.path())) {
      visit(*bundle);
      bundle->Unload(true);
    }
  }
}

// A part, which another template uses as an element, may bind to the fields of its user and so loads through it.
// A template that code or a reference loads by its name must load on its own.
TEST_F(TemplateTest, EveryAssetOfTheGameLoads) {
  TemplateParts parts;
  ForEachBundle([&](Bundle& bundle) {
    for (const std::string& name : bundle.AssetNames("Xml")) parts.Collect(bundle.ReadEntry("Xml/" + name).value());
  });
  size_t roots = 0;
  ForEachBundle([&](Bundle& bundle) {
    for (const std::string& name : bundle.AssetNames("Xml")) {
      if (parts.IsPart(name)) continue;
      EXPECT_TRUE(bundle.Load<Object>(name)) << name;
      ++roots;
    }
  });
  // Without this the test would pass if no bundle were found.
  EXPECT_GT(roots, 100);
}

}  // namespace
