// The teams window as a player meets it: the profile first, then a team made on the create tab, whose first-team
// reward is paid once per save.
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "social/teams/profile_create_edit_window.h"
#include "social/teams/profile_name_rule.h"
#include "social/teams/team_create_tab.h"
#include "social/teams/team_data_store.h"
#include "support/game_test.h"

namespace {

class TeamsWindowTest : public GameTest {
 protected:
  void OpenTeams() {
    Play(R"(until teamButton
tap teamButton
until TeamsWindow
tap yesButton)");
  }
  void CreateTeam() {
    Play(R"(tap createTab
tap teamNameInput
type "Lotus Lovers"
tap teamDescriptionInput
type "We steam together"
tap createTeamButton)");
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(TeamsWindowTest, AProfileNameOfFourLettersIsRefusedAndOneOfFiveKept) {
  Play("start-at 40");
  OpenTeams();
  Play(R"(until profileOkButton
tap profileNameInput
type Abcd
tap profileOkButton
wait 0.5)");
  EXPECT_TRUE(Sees("\"Your name must be 5 to 15 characters long.\""));
  EXPECT_TRUE(Sees("profileOkButton"));
  EXPECT_TRUE(G::userData->Team.Profile.Name.empty());

  Play(R"(tap profileNameInput
type e
tap profileOkButton
until-gone profileOkButton)");
  EXPECT_EQ(G::userData->Team.Profile.Name, "Abcde");
}

TEST_F(TeamsWindowTest, TheFirstTeamPaysItsRewardOnceAlsoAfterARestart) {
  Play("start-at 40\nuntil teamButton");
  G::userData->Team.Profile = {.Name = "Abcde", .BadgeIndex = 2};
  const int64_t gems = Count(CurrencyType::Gems), coins = Count(CurrencyType::Coins);
  const int64_t tokens = Count(CurrencyType::BingoToken);
  OpenTeams();
  CreateTeam();
  Play(R"(until "You're in a team!"
tap yesButton
until "Team created!"
tap yesButton
wait 1)");
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  EXPECT_EQ(Count(CurrencyType::Coins), coins + 2000);
  EXPECT_EQ(Count(CurrencyType::BingoToken), tokens + 100);
  EXPECT_TRUE(G::teamDataStore->HasTeam());

  KillAndBoot();
  EXPECT_TRUE(G::userData->Team.JoinTeamTutorialPlayed);
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  G::teamDataStore->MyTeam = nullptr;
  Play(R"(until teamButton
tap teamButton
until TeamsWindow)");
  CreateTeam();
  Play(R"(until "Team created!"
tap yesButton
wait 1)");
  EXPECT_FALSE(Sees("\"You're in a team!\""));
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  EXPECT_EQ(Count(CurrencyType::BingoToken), tokens + 100);
}

TEST(ProfileNameRule, CountsPhoneUnitsAndTakesWordCharactersOfAnyScript) {
  struct Case {
    std::string_view name;
    std::string_view problem;
  };
  const Case cases[] = {
      {"Abcd", "Alert_Profile_NameLength"},
      {"Abcde", ""},
      {"Abcdefghijklmno", ""},
      {"Abcdefghijklmnop", "Alert_Profile_NameLength"},
      {"Ab cdef", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"a-b", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"さくらの湯だよ", ""},
      {"Zoë_42", ""},
      {"🌸🌸🌸", "Alert_Profile_NameMustIncludeAlphanumeric"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ProfileCreateEditWindow::NameProblem(test.name), test.problem) << test.name;
  }
  // A character beyond the first plane counts twice, as a phone counts it.
  EXPECT_EQ(ProfileNameRule::Utf16Length("𠀋𠀋𠀋"), 6);
}

TEST(TeamCreateTab, TheBadgeIsAskedForFirstThenTheDescriptionThenTheName) {
  EXPECT_EQ(TeamCreateTab::RequestProblem({}), "Alert_Teams_NoBadge");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Badge = "badge_1"}), "Alert_Teams_NoDescription");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Description = "d", .Badge = "badge_1"}), "Alert_Teams_NoName");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Name = "n", .Description = "d", .Badge = "badge_1"}), "");
}

}  // namespace
