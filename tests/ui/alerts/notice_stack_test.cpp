// Several long notices raised together stand whole on the screen, each of them, at the widest, the least and the
// squarest screen, in each language: beside the settings, whose height leaves them a narrow column where their lines
// grow many, and over the lobby, clear of its buttons. The lower of two once ran off the foot of the screen, and in
// French over the smallest screen's lobby the lowest of three stood over the top of Play.
#include "app/signals/f.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/window_pictures.h"
#include "ui/alerts/alert_ui.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// Long enough to outlast every look the test takes.
constexpr float kShowSeconds = 60;

class NoticeStack : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }

  // The device's notice of a failed write, with that of the data it kept and the account's failed check, all at once.
  void RaiseTheLongNotices(bool andTheDevices) {
    if (andTheDevices)
      Detach(G::uiRoot->AlertUi.GetWindow()->CreateAlert(Zoq::Copy()->GetCopy("Save_CannotWriteNow"), AlertType::Error,
                                                         kShowSeconds, AlertUi::Speaks::OfTheDevice));
    F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_Account_DataKept"), kShowSeconds);
    F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_CloudSave_CheckFailed"), kShowSeconds);
    Play("wait 1");
  }

  // Each notice on the screen whole, and its words drawn large enough to read, at each size; over the lobby, clear of
  // its buttons, Play among them.
  void EachNoticeStandsWhole(int expected, bool overTheLobby = false) {
    for (const auto& [width, height] : PictureSizes()) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      const Ref<SceneObject> layer = G::uiRoot->AlertUi.GetWindow()->Owner();
      const auto notices = layer->GetComponentsInChildren<AlertView>();
      EXPECT_EQ(static_cast<int>(notices.size()), expected) << width << "x" << height;
      for (const auto& notice : notices) {
        EXPECT_TRUE(SeesWhole(notice->Owner())) << notice->Title() << " at " << width << "x" << height;
        const auto drawn = OnScreen::RectOf(notice->Owner()->FindDescendant("Rim"));
        ASSERT_TRUE(drawn);
        for (const auto& button :
             overTheLobby ? G::lobbyUI->Owner()->GetComponentsInChildren<Button>() : std::vector<Ref<Button>>{}) {
          const auto pressed = OnScreen::RectOf(button->Owner());
          const bool covers = pressed && drawn->min.x < pressed->max.x && pressed->min.x < drawn->max.x &&
                              drawn->min.y < pressed->max.y && pressed->min.y < drawn->max.y;
          EXPECT_FALSE(covers) << notice->Title() << " covers " << button->Owner()->name << " at " << width << "x"
                               << height;
        }
      }
      const auto small = TextsTooSmall(layer);
      EXPECT_TRUE(small.empty()) << width << "x" << height << ": " << fmt::format("{}", fmt::join(small, ", "));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

TEST_P(NoticeStack, LongNoticesTogetherStandWholeBesideTheSettingsAndOverTheLobby) {
  StartAt(12);
  Play("tap settingsButton\nuntil Settings\nwait 1");
  RaiseTheLongNotices(true);
  EachNoticeStandsWhole(3);
  Pictured("notices_beside_settings");
  Play("tap Settings/closeButton\nuntil-gone Settings\nwait 1");

  // The window's notices left with it, the device's stays, and the others are raised again over the lobby.
  RaiseTheLongNotices(false);
  EachNoticeStandsWhole(3, true);
  Pictured("notices_over_lobby");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(NoticeStack);

}  // namespace
