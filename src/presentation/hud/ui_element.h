// The base of the HUD's buttons, which tell whoever listens that they were clicked.
#pragma once

#include "ui/hub/ui_view.h"

class UIElement : public UIView {
 public:
  Signal<Ref<SceneObject>> UIButtonClicked;

  virtual void OnClick() { UIButtonClicked(Owner()); }
};
