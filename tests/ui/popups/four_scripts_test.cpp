// A window of the kit over a running level, its text in four scripts, while the heroine walks around the counters.
#include <fmt/ranges.h>

#include <cstdlib>

#include "assets/asset_manager.h"
#include "data/db/db_service.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_type.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_popup.h"

namespace {

using FourScriptsTest = GameTest;

// What each label says, word by word: Latin, Cyrillic, Japanese and Thai.
struct Line {
  const char* label;
  // Views of string literals, which live as long as the program, so the table copies no text.
  std::vector<std::string_view> words;
};
const Line kLines[] = {
    {"txtHeader", {"Hello", "Привет", "こんにちは", "สวัสดี"}},
    {"txtDescription", {"Relax", "Отдых", "温泉へようこそ", "ผ่อนคลาย"}},
    {"txtSubdescription", {"Latin", "Кириллица", "日本語", "ภาษาไทย"}},
};

// Takes the name of a label or of an object that holds one, such as a button. The name must exist
// in the window, as the search's result is used unchecked.
Ref<Text> LabelIn(const Ref<SceneObject>& window, std::string_view name) {
  return window->FindDescendant(name)->GetComponentInChildren<Text>();
}

// The glyphs of each word come from a font that has them: none is left blank for want of one.
void ExpectEveryWordDrawn(const std::string& text, const std::vector<std::string_view>& words) {
  const auto block = ShapeText({.text = text});
  for (const std::string_view word : words) {
    // Offsets are in bytes, as the glyphs' are. In the header, "Hello" takes 5 bytes and the
    // separator 4, so "Привет" begins at 9 and its 12 bytes end before 21. Only the first
    // occurrence is found, so no word may also stand earlier in its line.
    const size_t begin = text.find(word);
    ASSERT_NE(begin, std::string::npos) << word;
    int drawn = 0;
    for (const auto& line : block->lines) {
      for (const ShapedGlyph& glyph : line.glyphs) {
        if (glyph.byte < begin || glyph.byte >= begin + word.size()) continue;
        EXPECT_TRUE(glyph.face) << word << ": the character at byte " << glyph.byte - begin << " has no font";
        drawn += glyph.face != nullptr;
      }
    }
    // A word that got no glyphs at all would pass the loop unnoticed; the count catches it.
    EXPECT_GT(drawn, 0) << word;
  }
}

// Grand Thermae: the heroine waits before a row of counters and goes to the hot tub behind them.
TEST_F(FourScriptsTest, AKitWindowOverALitRoomShowsEveryScriptWhileTheHeroineWalksAroundTheCounters) {
  // The first tap brings the window before the level, the second starts the level from it; the
  // pause button shows that it runs.
  Play("start-at 140\nuntil playButton\ntap playButton\nwait 2\ntap playButton\nuntil PauseButton\nwait 1");
  Screen::Resize(1100, 508);
  const auto heroine = G::assistantFactory->GetPlayer();
  const auto walker = heroine->navMeshAgent;
  Ref<Station> tub;
  for (const auto& station : G::stationFactory->Stations)
    if (station && station->StationType() == StationType::HotTub) tub = station;
  ASSERT_TRUE(tub);
  const Vec3 start = heroine->Owner()->Position();
  const Vec3 goal = tub->GetInteractionPosition(heroine);
  ASSERT_TRUE(walker->SetDestination(goal));
  StepFrames();
  // Measured on the floor, leaving out height. The path must be over 5% longer: for 10 units
  // straight, more than 10.5.
  const float straight = glm::distance(Vec2(start.x, start.z), Vec2(goal.x, goal.z));
  EXPECT_GT(walker->RemainingDistance(), straight * 1.05f) << "the way goes round the furniture";

  const auto window = G::uiRoot->OpenGenericPopup()->Owner();
  LabelIn(window, "Title")->SetText("Talvenia Spa");
  window->FindDescendant("imgIllustration")->GetComponent<Image>()->sprite = G::asset->TryGetStationSprite(
      Ref<StationInfo>(G::dbService->GetStationByType(StationType::HotTub))->StationIconKey());
  // Joining the words puts all four scripts into one string, so a single label has to draw from
  // fonts that cover each of them.
  for (const auto& [label, words] : kLines) LabelIn(window, label)->SetText(fmt::format("{}", fmt::join(words, " · ")));
  LabelIn(window, "noButton")->SetText("Later");
  LabelIn(window, "yesButton")->SetText("Relax");
  StepSeconds(1.2f);  // Open, and she is on her way.
  // Both checks are needed: the distance shows that the open window did not stop her, the path
  // that she has not arrived before the texts and the picture are checked.
  EXPECT_GT(glm::distance(heroine->Owner()->Position(), start), 1) << "she walks while the window is open";
  EXPECT_TRUE(walker->HasPath()) << "and is still walking";

  for (const auto& [label, words] : kLines) ExpectEveryWordDrawn(LabelIn(window, label)->GetText(), words);
  for (const char* part :
       {"GenericPopup", "GenericPopup/Title", "txtHeader", "txtDescription", "txtSubdescription", "yesButton"})
    EXPECT_TRUE(SeesWhole(part)) << part;

  const std::string picture = PicturePath("four_scripts.png");
  Play("shot " + picture);
  EXPECT_TRUE(std::filesystem::exists(picture));

  // She must also reach the tub with the window still open, not merely set out.
  EXPECT_TRUE(StepUntil([&] { return glm::distance(heroine->Owner()->Position(), goal) < 0.3f; }, 10));
  // The size belongs to the screen, not to this test, so it is put back at the end.
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
