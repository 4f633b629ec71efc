/*
 * Builds interface objects from code, with MakeRect as the base of the other two functions.
 * MakeText stretches a rectangle over its parent and puts a Text on it; MakeButton adds an image,
 * a click handler and such a text to a rectangle of fixed size. Nothing is kept here between
 * calls, so the caller positions and restyles what it gets back.
 */
#include "debug/widgets/debug_widgets.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace DebugWidgets {

Ref<SceneObject> MakeRect(const std::string& name, const Ref<SceneObject>& parent, Vec2 anchorMin, Vec2 anchorMax,
                          Vec2 pivot, Vec2 sizeDelta, Vec2 position) {
  Ref<SceneObject> object = SceneObject::Create(name, parent);
  object->layer = Layer::UI;
  object->SetAnchors(anchorMin, anchorMax);
  object->SetPivot(pivot);
  object->SetSizeDelta(sizeDelta);
  object->SetAnchoredPosition(position);
  return object;
}

Ref<Text> MakeText(const Ref<SceneObject>& parent, const std::string& content, float fontSize, Alignment alignment,
                   Color color) {
  // Anchors at opposite corners with a zero size delta make the label exactly as large as its
  // parent, and it follows when the parent is resized.
  const Ref<SceneObject> object = MakeRect("Text", parent, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<Text> text = object->AddComponent<Text>();
  text->color = color;
  text->outlineWidth = 0;
  text->SetFontSize(fontSize);
  text->SetAlignment(alignment);
  text->SetText(content);
  return text;
}

Ref<SceneObject> MakeButton(const std::string& objectName, const std::string& label, Ref<SceneObject> parent, Vec2 size,
                            Color color, std::function<void()> onClick) {
  // Anchor and pivot are both top centre, so a button moved to y = -40 has its top edge 40 below
  // the parent's.
  const Ref<SceneObject> object =
      MakeRect(objectName, std::move(parent), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, Vec2(0));
  object->AddComponent<Image>()->color = color;
  object->AddComponent<Button>()->onClick.Add(object.Get(), std::move(onClick));
  // The label is a child object, so callers who want another font size or colour look for the Text
  // below the returned object.
  MakeText(object, label, kFontSize, Alignment::Center, kBlack);
  return object;
}

}  // namespace DebugWidgets
