// The older, step-based tutorial runner: tutorials as classes, shown on an overlay of their own. The game plays every
// tutorial through the tutorial service; this one is started only from the developer's menu.
#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class TrackingHandler;
class TutorialUI;
struct TrackingData;

ENUM(TutorialEvent, Intro, Intro2, TutorialEvent_Count);
ENUM(TutorialUIType, Spotlight, Hand, TextBlur, Text, ArrowShort, ArrowLong);

namespace StepTutorials {

// Not the saved tutorial record: the state of one legacy tutorial.
struct TutorialData {
  static constexpr int32_t kDone = 1000;
  int32_t flags = 0;
  uint32_t hashString = 0;
};

struct TutorialUIData {
  TutorialUIType type{};
  Vec3 localPosition{0}, localScale{1}, localRotation{0};
  Vec2 size{0};
  float xAnchor = 0, yAnchor = 0;
  float fontSize = 0;
  std::string copyEnum;  // The name of a copy key.
  bool characterLeftSide = false;
  FIELDS(type, localPosition, localScale, localRotation, size, xAnchor, yAnchor, fontSize, copyEnum, characterLeftSide)
};

struct TutorialStepData {
  std::vector<TutorialUIData> datas;
  FIELDS(datas)
};

class BaseTutorial;

struct TutorialHandle {
  TutorialEvent tutorialEvent = TutorialEvent::TutorialEvent_Count;
  TutorialData data;
  std::shared_ptr<BaseTutorial> tutorial;
  std::vector<TutorialStepData> uiSteps;
  bool botAction = false;  // The developer's bot moves it on with Next.
};

class BaseTutorial {
 public:
  virtual ~BaseTutorial() = default;
  virtual bool Fulfilled() const { return false; }
  virtual Task<> Run(TutorialHandle& handle);
  virtual Task<> Next(TutorialHandle& handle);
  // Shows the texts of one step.
  static void ShowUI(const Ref<TutorialUI>& tutorialUI, const std::vector<TutorialStepData>& steps, int index);
};

class TUT_Intro : public BaseTutorial {
 public:
  bool Fulfilled() const override { return true; }
  Task<> Run(TutorialHandle& handle) override;
};

class TUT_Intro2 : public TUT_Intro {};

}  // namespace StepTutorials

// The steps of a legacy tutorial, named after its TutorialEvent.
class TutorialUIStep : public Asset {
 public:
  std::vector<StepTutorials::TutorialStepData> steps;
  FIELDS(steps)
};

class TutorialManager {
 public:
  void Init();
  void InitTutorial(TutorialEvent tutorialEvent, std::shared_ptr<StepTutorials::BaseTutorial> tutorial,
                    const Ref<TutorialUIStep>& uiSteps) {}
  void InitTutorialData(int count) {}
  bool InitFromOldData(const std::string& oldData, int itemIndex) { return false; }
  void DoUpdate(float dt);
  bool IsDone(TutorialEvent tutorialEvent) const;
  void ShowTutorial(StepTutorials::TutorialHandle& handle);
  void FinishTutorial(StepTutorials::TutorialHandle& handle);
  void SkipAllTutorial();
  void StopCoroutine();
  void CleanUp();

  std::vector<StepTutorials::TutorialHandle> cachedHandles;  // By TutorialEvent.
  std::vector<StepTutorials::TutorialHandle*> runtimeHandles;
  std::shared_ptr<TrackingHandler> tracking;
  std::shared_ptr<TrackingData> trackingData;
  TutorialEvent currTutorial = TutorialEvent::TutorialEvent_Count;
  bool running = false;
  float tutorialTime = 0;
  int64_t tutorialStartTime = 0;
  std::optional<Routine> currentCoroutine;
  int tutorialCount = 0;

 private:
  Routine RunTutorial(StepTutorials::TutorialHandle* handle);
};
