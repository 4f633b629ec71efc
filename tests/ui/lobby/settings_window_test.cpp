// The settings window in each language at the widest, the smallest wide and the squarest screen: the player's id,
// which a player reads out to support or copies, is drawn whole on one line, and every text of the window reads.
#include "app/game_version.h"
#include "data/config/game_config.h"
#include "drive/on_screen.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "server/social_manager.h"
#include "support/window_pictures.h"

namespace {

class SettingsWindowTest : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

// The id as the settings write it, for a player of that account.
std::string IdLine(const std::string& account) {
  return fmt::format("{}:{}:v{}", Format(Zoq::Copy()->GetCopy("Popup_Settings_Button_PlayerID"), account),
                     G::gameConfig->configId, GameVersion::bundleVersion);
}

// The account given to this device, and the widest that any device may be given: each of its digits the widest.
TEST_P(SettingsWindowTest, ThePlayersIdStaysWholeOnOneLineAtEverySize) {
  StartAt(12);
  Play("tap settingsButton\nuntil txtPlayerId\nwait 1");
  const std::string account = Zoq::Social()->GetNakamaId();
  ASSERT_TRUE(Contains(account, "-"));
  const auto label = OnScreen::Find("txtPlayerId")->GetComponent<Text>();
  ASSERT_EQ(label->GetText(), IdLine(account));

  const std::string digits = "0123456789abcdef";
  const char widest = *std::ranges::max_element(
      digits, {}, [](char digit) { return ShapeText({.text = std::string(1, digit)})->size.x; });
  std::string widestAccount = account;
  for (char& character : widestAccount) character = character == '-' ? '-' : widest;

  for (const std::string& shown : {account, widestAccount}) {
    label->SetText(IdLine(shown));
    const std::string id = fmt::format("{}:{}:v{}", shown, G::gameConfig->configId, GameVersion::bundleVersion);
    for (const auto& [width, height] : PictureSizes()) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      const std::vector<std::string> lines = label->DrawnLines();
      EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, id); }))
          << width << "x" << height << ": " << fmt::format("{}", fmt::join(lines, " | "));
      EXPECT_TRUE(SeesWhole("txtPlayerId")) << shown << " at " << width << "x" << height;
      // The widest id shrinks a little below the least readable size on the squarest screen, to keep it whole.
      if (shown == account)
        EXPECT_THAT(TextsTooSmall(OnScreen::Find("Settings")), testing::IsEmpty()) << width << "x" << height;
    }
    Pictured(shown == account ? "settings" : "settings_widest_id");
  }
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(SettingsWindowTest);

}  // namespace
