// A room's lessons in French name its house as a sentence takes a place's name, with its article: "Bienvenue dans la
// pièce « Chambre » du Cottage des Roses", "La pièce « Salon » de la Villa du Rivage est terminée", where a bare "de"
// before the name ("de Cottage des Roses") reads as a slip of the tongue. The house's card, a title, goes without.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <regex>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_test.h"
#include "support/lesson_words.h"

namespace {

class HomeRoomLessons : public HomeDecorTest {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    HomeDecorTest::TearDown();
  }
  // Where a sentence names a house, the words before its name end with the article that French gives it; what is
  // wrong, else empty.
  static std::string HouseNamedWithoutItsArticle(const std::string& line, int house) {
    static const std::regex article(R"((^|\s)(du|des|de la|de l') $)");
    const std::string name = Zoq::Copy()->GetCopy(fmt::format("Meta_Home_Title_Name_{}", house));
    const size_t at = line.find(name);
    if (name.empty() || at == std::string::npos)
      return fmt::format("\"{}\" does not name the house \"{}\"", line, name);
    if (!std::regex_search(line.substr(0, at), article))
      return fmt::format("\"{}\" names the house \"{}\" without its article", line, name);
    return {};
  }
};

TEST_F(HomeRoomLessons, InFrenchTheyNameTheirHouseWithItsArticle) {
  // As a player meets one: the first room of the house done, its second room entered for the first time.
  StartAt(45);
  auto& home = HomeDecorManager::Data();
  home.HouseProgressDatas.push_back({{0, 0}, true});
  home.lastUnlockedHouseInfo = {0, 1};
  Zoq::Copy()->ChangeLanguage(LangSupport::FR, false);
  EnterLatestRoom();
  ASSERT_TRUE(G::homeDecorManager->currentOpenedRoom.IsEquals({0, 1}));
  Play("until Dialog\nuntil tapToContinue\nwait 0.5");
  Picture("home_room_welcome_fr");
  const std::string welcome = LessonWords::LineShown();
  ASSERT_FALSE(welcome.empty()) << "the welcome to a room seen for the first time";
  EXPECT_EQ(HouseNamedWithoutItsArticle(welcome, 0), "");

  // And each room's welcome and farewell, of every house that has rooms.
  int lines = 0;
  const auto& houses = G::dbService->db->homeDecorHouseDbs;
  for (int house = 0; house < std::ssize(houses); ++house) {
    if (!houses[house].available) continue;
    for (int room = 0; room < houses[house].roomCount; ++room) {
      const int global = G::homeDecorManager->GetGlobalRoomIndex(house, room);
      for (const std::string& key : {fmt::format("Tutorial_Meta_Home_Intro_NewRoom_{}", global),
                                     fmt::format("Tutorial_Meta_Home_Feedback_FinalRoom_{}", global)}) {
        ASSERT_TRUE(Zoq::Copy()->HasCopy(key)) << key;
        EXPECT_EQ(HouseNamedWithoutItsArticle(Zoq::Copy()->GetCopy(key), house), "") << key;
        ++lines;
      }
    }
  }
  EXPECT_GE(lines, 2 * 5 * 3) << "the rooms of the three houses";
}

}  // namespace
