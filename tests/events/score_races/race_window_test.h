// The fixture of the race windows' tests: each runs in English, French and Japanese, and with SPA_TEST_PICTURES
// naming a folder it pictures what is open there at 2436 x 1125, 1920 x 1080 and 1024 x 768.
#pragma once

#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/ui/image.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/window_pictures.h"

class RaceWindowTest : public WindowPicturesTest {
 protected:
  // Into the lobby at that level, in the language of the run.
  void StartInLobby(int level) {
    ::StartAt(game, level);
    Play("until playButton\nwait 3");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
  }
  // The races' badges and panels stand in the columns beside a window, whose room narrows between the widest and the
  // squarest screen: the common 16:9 screen lies between the two.
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1920, 1080}, {1024, 768}}; }
  // A milestone's reward stands on a screen dimmed to the full: under a lighter dim the race's window behind it, left
  // open, read through its words.
  static void HidesTheWindowBehind(const std::string& window) {
    const auto dimmer = OnScreen::Find(window + "/Dimmer");
    ASSERT_TRUE(dimmer) << window;
    EXPECT_EQ(dimmer->GetComponent<Image>()->color.a, 1.0f) << window;
  }
};

#define INSTANTIATE_RACE_WINDOW_TEST(Suite) WINDOW_PICTURES_IN_EACH_LANGUAGE(Suite)
