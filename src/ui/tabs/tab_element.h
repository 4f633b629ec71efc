// The things that are shown for one tab and hidden for the others. A disabled canvas is neither drawn nor touched.
#pragma once

#include "engine/scene/component.h"

class Canvas;
class Text;

class TabElement : public Component {
 public:
  // The token is cancelled when a newer switch begins.
  virtual Task<> SetActive(bool state, CancellationToken token) = 0;
};

// A page whose objects stay active while it is hidden.
class CanvasTabElement : public TabElement {
 public:
  Task<> SetActive(bool state, CancellationToken token) override;

 private:
  Ref<Canvas> canvas;
  FIELDS(canvas)
};

// The two faces of the button that creates a team.
class SceneObjectTabElement : public TabElement {
 public:
  Task<> SetActive(bool state, CancellationToken token) override;

 private:
  OptionalRef<SceneObject> activeGo, inactiveGo;
  OptionalRef<Text> activeText, inactiveText;
  FIELDS(activeGo, activeText, inactiveGo, inactiveText)
};

// A page with work of its own to do, such as fetching what it shows.
class TabElementWithCanvas : public TabElement {
 public:
  Task<> SetActive(bool state, CancellationToken token) override;

 protected:
  virtual Task<> SetActiveInternal(bool state, CancellationToken token) = 0;

  OptionalRef<Canvas> tabCanvas;
  FIELDS(tabCanvas)
};
