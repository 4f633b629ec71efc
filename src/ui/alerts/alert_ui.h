// The layer of floating alerts. Any number may show at once, near the top of the screen but never over the title of
// the window in front, nor over any of its texts, pictures and buttons where the screen leaves them room. An alert
// raised over a window speaks of that window, so it leaves when the window closes rather than stand over whatever opens
// next; one raised over the lobby speaks of the lobby, and leaves once a window opens. An alert about the device, such
// as a disk with no room left, or about what was answered away from the game, such as a parent's decline of a request,
// speaks of no window and stays its whole time.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "presentation/dialog/lesson_placement.h"
#include "ui/alerts/alert_type.h"

class UIPopup;

class AlertUi : public Component {
 public:
  enum class Speaks { OfWhatIsOnShow, OfTheDevice };
  // Ends when the alert has gone.
  Task<> CreateAlert(std::string text, AlertType type, float showTime, Speaks about = Speaks::OfWhatIsOnShow);
  // Takes the alerts of that text away before their time.
  void RemoveAlert(const std::string& text);
  // How many times the alerts have looked for their place since the game began: in the frames just after each change
  // of what they are placed for, or once the window in front has come to show more under them, not in every frame.
  int Placings() const { return placings; }

 protected:
  void OnCreated() override;
  // Places the alerts again once what they are placed for has changed: an alert came or went, the window in front
  // came, came to rest or moved, or the screen changed its size; or once, at rest, they cover more of what the window
  // in front shows, or of the lobby's controls, than they did as they came to rest.
  void OnUpdate() override;

 private:
  // What the alerts' place is worked out from, as it stands in a frame, but for what the window in front shows.
  struct Clearance {
    Vec2 screen{0};
    Ref<UIPopup> front;
    bool waits = false;
    std::optional<Rect> window;  // where the window in front stands on the screen
    std::vector<Ref<SceneObject>> alerts;
    bool operator==(const Clearance&) const = default;
  };
  Clearance WhatItIsPlacedFor() const;
  // What the alerts leave in sight where they stand now: the window in front's, or the lobby's, or nothing.
  std::optional<LessonPlacement::KeptClear> WhatItMustLeaveInSight() const;
  LessonPlacement::Covered WhatItCovers() const;
  void Place();
  void StandAtRest();
  void WatchTheFrontWindow();
  bool WaitsForTheFrontWindowToRest() const;
  void KeepClearOfFrontWindowTitle();
  void KeepTheStackOnScreen();
  void KeepOffWhatItLeavesInSight();
  LessonPlacement::Covered PlaceTheStack(const LessonPlacement::Room& room, const LessonPlacement::KeptClear& kept);
  void PartTheStack(const LessonPlacement::Room& room, const LessonPlacement::KeptClear& kept, Vec2 position,
                    float scale);
  void GatherTheStack();
  // The alerts showing in the stack, or in the part of it that stands apart.
  static std::vector<Ref<SceneObject>> AlertsIn(const Ref<SceneObject>& stack);
  // On the screen, the alerts showing there, each as it stands once it has popped in.
  static std::optional<Rect> StackOnScreen(const Ref<SceneObject>& stack);
  // What the alerts leave in sight of the window in front.
  LessonPlacement::KeptClear WhatItLeavesInSight(const Ref<SceneObject>& window,
                                                 const std::optional<Rect>& paper) const;
  static LessonPlacement::KeptClear WhatTheLobbyLeavesInSight();
  static void KeepTheLobbysCountersInSight(LessonPlacement::KeptClear& kept);
  float LeastReadableScale() const;
  void DropAlertsOfClosedWindows();
  static std::optional<float> LowestContentOf(const Ref<SceneObject>& parts);
  static std::vector<Rect> RibbonsOf(const Ref<SceneObject>& window);
  // Within that many pixels under the title.
  static std::vector<Rect> SubtitleOf(const Ref<SceneObject>& window, const Rect& title, float reach);
  std::vector<Rect> ReadablePartsOf(const Ref<SceneObject>& window) const;
  // The alerts wrap their lines within that width.
  void SetWidth(float width);
  void SetWrap(float length);

  struct RaisedAlert {
    Ref<SceneObject> alert;
    Ref<UIPopup> window;  // None when it was raised over the lobby.
  };

  Ref<SceneObject> normalAlertObject;
  Ref<SceneObject> errorAlertObject;
  FIELDS(normalAlertObject, errorAlertObject)
  // Where the last alerts stand apart from the rest, when no place of the stack leaves all in sight, and the alerts in
  // the order they were told.
  Ref<SceneObject> aside;
  std::vector<Ref<SceneObject>> told;
  std::optional<Vec2> restingPosition;
  std::optional<float> restingWidth;
  std::vector<RaisedAlert> raisedOverWindows;

  // The stack wrapped narrower, or flowed into columns side by side, each shape as it stands from the layer's pivot,
  // with its width and the length that the column wraps at, measured once for each set of alerts, width and size of
  // the screen.
  struct Shape {
    float width;
    float wrap;
    Rect fromPivot;
  };
  struct Shapes {
    std::string texts;
    Vec2 screen{0};
    float width = 0;
    float scale = 0;
    std::vector<Shape> tried;
  };
  Shapes shapes;
  LessonPlacement::WordsMemo placeOverWindow;
  // The window in front, since when it has stood there, and since when at rest.
  Ref<UIPopup> frontWindow;
  double frontSince = 0;
  std::optional<double> frontRestingSince;
  // What the alerts were last placed for, how many frames it has stood so, and how much of it they covered once they
  // came to rest there.
  std::optional<Clearance> placedFor;
  int framesSinceChange = 0;
  std::optional<int> coveredAtRest;
  int placings = 0;
};
