// Sharing and player support: a share in progress, the support mail with the player's details, and the desk.
#include "services/share/share_handler.h"

#include <fstream>
#include <sstream>

#include "app/game_support.h"
#include "data/save/user_data.h"
#include "engine/scene/scene_object.h"
#include "framework/native/native_wrapper.h"
#include "platform/platform.h"
#include "platform/sdk/support_desk.h"
#include "services/support/tracking_callbacks.h"
#include "support/game_test.h"

namespace {

// Exercises sharing, the support mail and the support desk through the live handler of a booted
// game, and judges them by state flags and by the text files left in the outbox folder. The game
// has to boot first, since the handler is reached through G::gameSupport. Where a result shows up
// as a file or a window, frames are stepped between the call and the check.
class ShareTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
  ShareHandler& Share() { return *G::gameSupport->shareHandler; }
  // A file that cannot be opened yields an empty string, so a mail or share that was not written
  // fails at the text checks of the caller.
  static std::string Outbox(std::string_view name) {
    std::ifstream file(Platform::DataFolder() / "outbox" / name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
};

TEST_F(ShareTest, AShareIsInProgressUntilItsAnswerWhateverItSays) {
  // The answers range from a bare flag and a JSON record to text that is no record at all; both
  // callbacks have to end the share for each of them.
  for (const std::string answer : {"1", R"({"status": true, "mediaShare": "Mail"})", "0", "not a record"}) {
    Share().ShareLink("Talvenia Spa", "https://talvenia-spa.example");
    EXPECT_TRUE(G::gameSupport->HasAnyProcess()) << answer;
    Share().OnShareSuccess(answer);
    EXPECT_FALSE(Share().IsProcessingShare()) << answer;
    Share().ShareTo(ShareType::Mail, "Talvenia Spa", "Come and relax", "");
    Share().OnShareFailed(answer);
    EXPECT_FALSE(Share().IsProcessingShare()) << answer;
  }
  StepFrames(3);
  EXPECT_THAT(Outbox("share-1.txt"), testing::HasSubstr("https://talvenia-spa.example"));
}

TEST_F(ShareTest, TheSupportMailListsTheDetailsBelowTheLineOnePerLine) {
  // Three maps give the entries 0 to 2, which is why a line for Map 3 must not appear.
  G::userData->Progress.MapCash = {120, 45, 7};
  Share().SendSupportMail("My coins went missing");
  StepFrames(2);
  const std::string mail = Outbox("mail-1.txt");
  EXPECT_THAT(mail, testing::HasSubstr("Subject: Talvenia Spa - Android "));
  const size_t line = mail.find("Please write above this line");
  ASSERT_NE(line, std::string::npos);
  // A missing message would give npos, the largest size_t, and so fail here as well.
  EXPECT_LT(mail.find("My coins went missing"), line);
  for (const char* entry : {"\nMap 0 Coins = 120", "\nMap 1 Coins = 45", "\nMap 2 Coins = 7"})
    EXPECT_GT(mail.find(entry, line), line) << entry;
  EXPECT_EQ(mail.find("Map 3 Coins"), std::string::npos);
  EXPECT_EQ(mail.find("FacebookID"), std::string::npos) << "not signed in to the social network";
}

TEST_F(ShareTest, TheDeskInstallsOnceAndShowsWhatWouldGoWithTheQuestion) {
  // The count is compared with its value before the calls, so installs made earlier do not matter.
  const int before = SupportDesk::InstallCount();
  Share().ShowSupportFAQs();
  Share().ShowSupportConversations();
  Share().ShowSupportFAQs();
  EXPECT_EQ(SupportDesk::InstallCount(), before + 1);
  Play("wait 1");
  EXPECT_TRUE(SupportDesk::IsShowing());
  EXPECT_TRUE(Sees("\"Help: Questions and Answers\""));
  Play("tap \"Close\"\nwait 1");
  EXPECT_FALSE(SupportDesk::IsShowing());
}

}  // namespace

namespace {

TEST_F(ShareTest, TheDesksCallbacksHaveOneReceiverThatRaisesEachMessage) {
  ASSERT_NE(TrackingCallbacks::Instance, nullptr) << "made as the game starts";
  const auto second = SceneObject::Create("TrackingCallbacks")->AddComponent<TrackingCallbacks>();
  // The second receiver is gone only once frames have run, so the handle is tested after them.
  StepFrames(2);
  EXPECT_FALSE(second) << "a second one removes itself";
  std::vector<std::string> heard;
  TrackingCallbacks::onHSNewConversationStarted.Add([&heard](const std::string& text) { heard.push_back(text); });
  bool ended = false;
  TrackingCallbacks::onHSConversationEnded.Add([&ended] { ended = true; });
  TrackingCallbacks::Instance->newConversationStarted("Hello");
  TrackingCallbacks::Instance->conversationEnded();
  EXPECT_THAT(heard, testing::ElementsAre("Hello"));
  EXPECT_TRUE(ended);
}

}  // namespace
