/*
 * Builds the popup's parts once under its owner; after that, showing a value only rewrites the two
 * texts and activates the owner. Build has to run before Show, which writes through the text
 * references that Build fills in. The shade and the Close button both end in Hide, which keeps
 * every part for the next Show.
 */
#include "debug/remote/debug_client_text_viewer_popup.h"

#include "debug/remote/debug_client.h"
#include "debug/remote/debug_client_widgets.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/core/class_registry.h"
#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_CLASS(DebugClientTextViewerPopup, Component);

namespace {

using namespace DebugClientWidgets;
using DebugWidgets::MakeRect;

constexpr Vec2 kPanelSize{1600, 900}, kButtonSize{260, 90};
constexpr float kTitleHeight = 90, kButtonSpacing = 150, kButtonMargin = 25;
const Color kShade{0, 0, 0, 0.6f};

}  // namespace

void DebugClientTextViewerPopup::Build() {
  overlayButton = MakeRect("Overlay", Owner(), Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  overlayButton->AddComponent<Image>()->color = kShade;
  overlayButton->AddComponent<Button>()->onClick.Add(Owner().Get(), [this] { Hide(); });
  const Ref<SceneObject> panel = MakeRect("Panel", Owner(), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), kPanelSize, Vec2(0));
  panel->AddComponent<Image>()->color = kLight;
  titleText = Title(panel, "Viewer", kTitleHeight);
  contentText = Label(panel, "", Alignment::TopLeft, kWhite, false);
  // Insets from the panel's edges: 90 + 2 * 25 = 140 at the bottom clears the buttons, 90 + 10 =
  // 100 at the top clears the title, which leaves 1520 by 660 for the text.
  contentText->Owner()->SetOffsets({40, kButtonSize.y + 2 * kButtonMargin}, {-40, -kTitleHeight - 10});
  contentText->SetAutoSize(true);
  const auto bottom = [&panel](const std::string& name, float x, std::function<void()> onClick) {
    const Ref<SceneObject> button = DeskButton(name, name, panel, kButtonSize, kWhite, kDark, std::move(onClick));
    button->SetAnchors({0.5f, 0}, {0.5f, 0});
    button->SetPivot({0.5f, 0});
    // Centres at -150 and 150 with a width of 260 leave a gap of 40 between the two buttons.
    button->SetAnchoredPosition({x, kButtonMargin});
    return button;
  };
  // The text is read at the click, so the copy is what ViewerText made of the value, not the raw
  // content.
  copyButton = bottom("Copy", -kButtonSpacing, [this] { Host::SetClipboard(contentText->GetText()); });
  closeButton = bottom("Close", kButtonSpacing, [this] { Hide(); });
  Hide();
}

void DebugClientTextViewerPopup::Show(const std::string& title, const std::string& content) {
  titleText->SetText("<b>" + title + "</b>");
  contentText->SetText(DebugClient::ViewerText(content));
  Owner()->SetActive(true);
  Owner()->SetAsLastSibling();
}

void DebugClientTextViewerPopup::Hide() { Owner()->SetActive(false); }
