/*
 * Shows or hides what belongs to one tab. The canvas and object kinds finish at once and ignore
 * the token, while the third hands it on to a subclass.
 */
#include "ui/tabs/tab_element.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(TabElement, Component);
REGISTER_CLASS(CanvasTabElement, TabElement);
REGISTER_CLASS(SceneObjectTabElement, TabElement);
REGISTER_CLASS(TabElementWithCanvas, TabElement);

Task<> CanvasTabElement::SetActive(bool state, CancellationToken token) {
  canvas->SetEnabled(state);
  return {};
}

Task<> SceneObjectTabElement::SetActive(bool state, CancellationToken token) {
  for (const auto& label : {activeText, inactiveText}) {
    if (label) label->SetCopyKey("Button Create");
  }
  TrySetActive(activeGo, state);
  TrySetActive(inactiveGo, !state);
  return {};
}

Task<> TabElementWithCanvas::SetActive(bool state, CancellationToken token) {
  // The canvas switches before the subclass's work begins, so a page is already enabled while that
  // work runs.
  TrySetEnabled(tabCanvas, state);
  return SetActiveInternal(state, std::move(token));
}
