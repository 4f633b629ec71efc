#include "ui/prelevel/prelevel_window.h"
#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "meta/saga/saga_map_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_view_data.h"

namespace {

class PrelevelWindowTest : public GameTest {
 protected:
  void Open(LevelInfoData level, Boost booster = Boost::None) {
    Detach(G::uiRoot->OpenPreLevelPopup({level, booster}, true, false, {}, {}));
    Play("until playButton\nwait 1");
  }
  Ref<PrelevelWindow> Window() const { return G::uiRoot->PreLevelAdapterUI.IfOpen()->preLevelWindow; }
};

TEST_F(PrelevelWindowTest, Shots) {
  Boot();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open({0, 11, 1});
    Play(
        fmt::format("shot /tmp/upgrades/prelevel_{}.png\ntap BoosterInfoButton\nwait 1\nshot "
                    "/tmp/upgrades/booster_info_{}.png\ntap closeButton\nwait 1",
                    width, width));
    Play("tap Classic/closeButton\nwait 1");
  }
}

}  // namespace
