// The small widgets that show a level's goal, its difficulty and its result.
#pragma once

#include "engine/scene/component.h"
#include "simulation/level/level_difficulty.h"

// Declares components whose parts are listed in FIELDS and whose content arrives through a set-up
// call. The goal, difficulty and button widgets keep nothing but references to their parts. The
// two result widgets also carry state, a score or a number of stars, from set-up to a later step.
class Animator;
class Image;
class Sprite;
class Text;

class LevelGoalItem : public Component {
 public:
  void SetupGoalItem(const std::string& iconKey, const std::string& headingText,
                     const std::string& goalDescriptionText);
  // Gives the icon's own object, so that the level intro can detach it from the row and fly it to
  // the HUD.
  Ref<SceneObject> GetIconTransform() const;

 private:
  Ref<Image> image;
  Ref<Text> heading, description;
  FIELDS(image, heading, description)
};

class LevelGoalMinimalisticItem : public Component {
 public:
  void SetUp(const std::string& iconKey, const std::string& goalDescription);

 private:
  Ref<Image> image;
  Ref<Text> amount;
  FIELDS(image, amount)
};

// Serves both for scores, through SetUp and UpdateScore, and for times, through CreateTimerResult.
class LevelResultItemUI : public Component {
 public:
  void SetUp(const std::string& spriteKey, bool isMoney, float playerScore, const std::string& text, bool showComboTip,
             bool isDouble);
  void SetScore(bool isMoney, int64_t score);
  // Shows the total with this added, and ignores every later score.
  void UpdateScore(int64_t additionalScore);
  static Ref<LevelResultItemUI> CreateTimerResult(Ref<LevelResultItemUI> itemTemplate, Ref<SceneObject> parent,
                                                  Ref<Sprite> sprite, float playerTime);
  Ref<SceneObject> IconTransform() const;

 private:
  Ref<Image> icon;
  // SetUp copes with a missing score label, description or tip group, but CreateTimerResult needs
  // a scoreText on its template.
  OptionalRef<Text> scoreText, descriptionText, tipTitle, tipDescription;
  OptionalRef<SceneObject> tipGroup;
  FIELDS(icon, scoreText, descriptionText, tipGroup, tipTitle, tipDescription)

  bool scoreLocked = false;
  // Holds the score after any doubling; UpdateScore adds to it for display without changing it.
  int64_t totalScore = 0;
};

class LevelResultsStarUI : public Component {
 public:
  // Only stores the number, which OnStart reads once, so a later call changes nothing on screen.
  void SetUp(int stars) { starsEarned = stars; }

 private:
  void OnStart() override;

  Ref<Text> resultText;
  Ref<Animator> animator;
  std::string levelPassMessage, levelFailMessage;
  FIELDS(resultText, animator, levelPassMessage, levelFailMessage)

  int starsEarned = 0;
};

class LevelDifficultyVisualSwitcher : public Component {
 public:
  void SetUp(LevelDifficulty levelDifficulty);

 private:
  std::array<Ref<SceneObject>, 4> containers;  // By difficulty.
  FIELDS(containers)
};

class PlayButtonUI : public Component {
 public:
  void SetUp(int level, LevelDifficulty levelDifficulty);

  // The widget adds no click handler itself; the code that uses it does so here.
  Ref<class Button> button;

 private:
  Ref<Text> levelText;
  Ref<SceneObject> easyLook, hardLook, superHardLook;
  FIELDS(button, levelText, easyLook, hardLook, superHardLook)
};
