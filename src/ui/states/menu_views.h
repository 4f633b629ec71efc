// The framework's two menu screens, each with a button that leads to the other.
#pragma once

#include "ui/hub/ui_manager.h"

class Button;

class MenuView : public ZoqUI {
 protected:
  void LeadTo(ScreenState state);

 private:
  Ref<Button> button;
  FIELDS(button)
};

class GameView : public MenuView {
 public:
  void Init() override { LeadTo(ScreenState::LevelMenu); }
};

class LevelView : public MenuView {
 public:
  void Init() override { LeadTo(ScreenState::MainMenu); }
};
