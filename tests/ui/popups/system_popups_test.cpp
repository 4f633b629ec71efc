/*
 * Plays account deletion and the choice of language through their popups, and checks what remains
 * in the preferences or after another Boot. Each test boots the game itself, since the fixture is
 * plain GameTest.
 */
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/choose_language_popup.h"
#include "ui/popups/generic_popup.h"

namespace {

using SystemPopupsTest = GameTest;

TEST_F(SystemPopupsTest, AFailedDeletionKeepsTheDataAndThePopupUsable) {
  Boot();
  const std::string login = Preferences::GetString("authId");
  // The count of 1 makes only the first deletion request crash, so the second attempt below can
  // succeed.
  local_server::EmbeddedServer::Running()->faults.Add("delete_account", local_server::Fault::Crash, 1);
  G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::DeleteAccount);
  Play(R"(tap yesButton
          tap yesButton
          wait 4)");
  EXPECT_FALSE(game.IsInputBlocked());
  EXPECT_TRUE(Sees("txtHeader"));
  // The same authId shows that the failed request did not cost the player her account on this
  // device.
  EXPECT_EQ(Preferences::GetString("authId"), login);

  // One tap is enough here where the first attempt took two: the popup stayed ready to try again.
  Play(R"(tap yesButton
          until "Account Deleted"
          tap yesButton
          until ForceQuitPopup)");
  EXPECT_NE(Preferences::GetString("authId"), login);
}

// The default configuration enables three languages; the one chosen is the next start's too.
TEST_F(SystemPopupsTest, TheLanguageWindowOffersTheEnabledLanguagesAndTheChoiceLasts) {
  Boot();
  const auto window = G::uiRoot->ChooseLanguagePopup.GetWindow();
  window->SetUp();
  Detach(window->Show());
  Play("until ChooseLanguagePopup");
  for (const std::string language : {"EN", "FR", "JA"}) EXPECT_TRUE(Sees("ChooseLanguagePopup/" + language));
  for (const std::string language : {"DE", "ES", "KO", "ZH_CN", "TH"})
    EXPECT_FALSE(Sees("ChooseLanguagePopup/" + language));

  Play("tap \"Français\"");
  // Booting again within the test stands for the next start, so the language must come from what
  // was stored.
  Boot();
  EXPECT_EQ(Zoq::Copy()->GetCurrentLanguageEnum(), LangSupport::FR);
}

}  // namespace
