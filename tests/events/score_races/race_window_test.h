// The fixture of the race windows' tests: each runs in English, French and Japanese, and with SPA_TEST_PICTURES
// naming a folder it pictures what is open there at 2436 x 1125 and 1024 x 768.
#pragma once

#include "drive/start_at.h"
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
};

#define INSTANTIATE_RACE_WINDOW_TEST(Suite) WINDOW_PICTURES_IN_EACH_LANGUAGE(Suite)
