// The cover that hides a load: its bar, and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/scene_loader.h"
#include "drive/on_screen.h"
#include "engine/host/screenshot.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

class LoadingBarTest : public GameTest {};

// What the bar and its figure show under a cover after the calls of a load, at once and once its glide has had its
// time. Each run starts the bar from nothing, its steps glide it toward 70 % and three tenths more for each tenth of
// them, from wherever it stands, a download sets bar and figure to its share at once, down as well as up, and the
// cover itself leaves both as they stand.
struct BarCase {
  const char* what;
  std::function<void(SceneLoader&)> calls;
  float atOnce, later;
  const char* figureLater;
};

TEST_F(LoadingBarTest, EachStepOfALoadMovesTheBarAsItSays) {
  const std::vector<BarCase> cases = {
      {"a run that takes over from a finished download starts from nothing",
       [](SceneLoader& loader) {
         loader.UpdateLoadingProgress(1);
         loader.StartLoadingProgress("Load Lobby", 2, "Loading");
       },
       0, 0.7f, "70%"},
      {"one step of three aims at 79 %",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load level", 3, "Loading");
         loader.AddLoadingProgress();
       },
       0, 0.79f, "79%"},
      {"one step of nine aims at 73 %",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Game Start", 9, "Loading");
         loader.AddLoadingProgress();
       },
       0, 0.73f, "73%"},
      {"a step after a download's share past its goal glides the bar back to the goal",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load level", 3, "Loading");
         loader.AddLoadingProgress();
         loader.UpdateLoadingProgress(0.95f);
         loader.AddLoadingProgress();
       },
       0.95f, 0.88f, "88%"},
      {"a second download's share below the first's sets bar and figure to it",
       [](SceneLoader& loader) {
         loader.UpdateLoadingProgress(0.7f);
         loader.UpdateLoadingProgress(0.12f);
       },
       0.12f, 0.12f, "12.00%"},
      {"a share stops the glide of a run",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load level", 3, "Loading");
         loader.UpdateLoadingProgress(0.4f);
       },
       0.4f, 0.4f, "40.00%"},
      {"the end of a run fills the bar",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load Lobby", 2, "Loading");
         loader.FinishLoadingProgress("Load Lobby");
       },
       0, 1, "100%"},
      {"more steps than planned show a full bar",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load level", 1, "Loading");
         loader.AddLoadingProgress();
         loader.AddLoadingProgress();
       },
       0, 1, "100%"},
      {"the end of another run changes nothing",
       [](SceneLoader& loader) {
         loader.StartLoadingProgress("Load Lobby", 2, "Loading");
         loader.FinishLoadingProgress("Load level");
       },
       0, 0.7f, "70%"},
      {"the cover leaves bar and figure as they stand",
       [](SceneLoader& loader) {
         loader.UpdateLoadingProgress(0.4f);
         loader.ShowLoading(false, true, false);
       },
       0.4f, 0.4f, "40.00%"},
      {"a step with no run changes nothing",
       [](SceneLoader& loader) {
         loader.UpdateLoadingProgress(0.4f);
         loader.AddLoadingProgress();
       },
       0.4f, 0.4f, "40.00%"},
  };
  Play("start-at 12\nuntil playButton\nwait 1");
  SceneLoader& loader = *G::sceneLoader;
  loader.ShowLoading(false, false, false);
  Play("wait 0.1");
  const Ref<Slider> bar = OnScreen::Find("progressBar")->GetComponent<Slider>();
  ASSERT_TRUE(bar);
  const Ref<Text> figure = bar->Owner()->GetComponentInChildren<Text>(true);
  ASSERT_TRUE(figure);
  for (const BarCase& one : cases) {
    SCOPED_TRACE(one.what);
    loader.ShowLoading(false, false, false);
    one.calls(loader);
    EXPECT_FLOAT_EQ(bar->Value(), one.atOnce);
    Play("wait 16");
    EXPECT_NEAR(bar->Value(), one.later, 0.001f);
    EXPECT_EQ(figure->GetText(), one.figureLater);
    for (const char* run : {"Load Lobby", "Load level", "Game Start"}) loader.FinishLoadingProgress(run);
  }
  Detach(loader.FadeOutLoading());
  Play("wait 2");
}

// The lobby's load left the bar full. Entering a level, the cover shows it so, figure and all, while the lobby goes;
// the level's run then starts it from nothing, and from there it only fills.
TEST_F(LoadingBarTest, EnteringALevelTheCoverShowsTheLastBarUntilTheLevelsRunStartsItAfresh) {
  Play("start-at 12\nuntil playButton\nwait 3\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton");
  Play("until splashScreen/loadingTitle");
  const Ref<Slider> bar = OnScreen::Find("progressBar")->GetComponent<Slider>();
  ASSERT_TRUE(bar);
  const Ref<Text> figure = bar->Owner()->GetComponentInChildren<Text>(true);
  ASSERT_TRUE(figure);
  std::vector<std::pair<float, std::string>> seen;
  while (!Sees("LevelIntro") && seen.size() < 500) {
    seen.emplace_back(bar->Value(), figure->GetText());
    Play("wait 0.02");
  }
  ASSERT_TRUE(Sees("LevelIntro"));
  const auto fresh = std::ranges::find_if(seen, [](const auto& one) { return one.first < 1; });
  ASSERT_NE(fresh, seen.begin()) << "the cover emptied the bar";
  ASSERT_NE(fresh, seen.end()) << "the level's run never started the bar afresh";
  for (auto one = seen.begin(); one != fresh; ++one) EXPECT_EQ(one->second, "100%");
  EXPECT_LT(fresh->first, 0.05f);
  std::vector<float> filling;
  std::ranges::transform(fresh, seen.end(), std::back_inserter(filling), [](const auto& one) { return one.first; });
  EXPECT_TRUE(std::ranges::is_sorted(filling)) << testing::PrintToString(filling);
}

// The event spa's cover is two halves side by side, which once met in a seam down the middle of the screen.
TEST_F(LoadingBarTest, TheEventSpasCoverHasNoSeamDownItsMiddle) {
  Play("start-at 141\nuntil playButton\nwait 3\ntap timeLimitedSpaBadgeButton\nwait 0.1");
  ASSERT_TRUE(Sees("splashScreen/loadingTitle"));
  const Bitmap picture = TakeScreenshot();
  const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
  constexpr int kApart = 6, kMostDifference = 6;
  const int middle = picture.width / 2;
  // Down the upper part of the screen, where nothing stands over the halves.
  for (int y = 10; y < picture.height / 4; y += 10) {
    const uint32_t left = picture.At(middle - kApart / 2, y), right = picture.At(middle + kApart / 2, y);
    for (const int shift : {0, 8, 16})
      EXPECT_LE(std::abs(channel(left, shift) - channel(right, shift)), kMostDifference) << "at height " << y;
  }
}

}  // namespace
