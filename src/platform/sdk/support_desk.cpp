/*
 * Shows on a local sheet what a support desk would be opened with. Install and Login only record
 * state, and the questions and the conversation share Open, which differs for them in the title
 * alone. Open puts the recorded user id and the config's metadata into lines and deals them out
 * over the sheet's columns. Login therefore has to come before a screen is opened for the id to
 * appear on it.
 */
#include "platform/sdk/support_desk.h"

#include "engine/content/asset.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace {

// What a phone's support desk would open: the questions, or a conversation, with the details that go with it.
class SupportDeskSheet : public Component {
 public:
  Ref<Text> screenTitle;
  std::vector<Ref<Text>> details;  // Columns, filled in turn.
  Ref<Button> closeButton;
  FIELDS(screenTitle, details, closeButton)
};
REGISTER_CLASS(SupportDeskSheet, Component);

struct DeskState {
  bool installed = false;
  int installCount = 0;
  std::string userId;
  Ref<SupportDeskSheet> sheet;
};

DeskState desk;
const ResetHook kReset = ResetHook::For(desk);

// The user id comes first when there is one. Metadata that is missing or not a map adds no lines.
std::vector<std::string> DetailsOf(const Json& config) {
  std::vector<std::string> lines;
  if (!desk.userId.empty()) lines.push_back("userId = " + desk.userId);
  const Json& metadata = config["customMetadata"];
  if (metadata.IsMap()) {
    for (const auto& [key, value] : metadata.AsMembers()) lines.push_back(key + " = " + value.AsString());
  }
  return lines;
}

void ShowDetails(const std::vector<Ref<Text>>& columns, const std::vector<std::string>& lines) {
  // Without columns the division below would be by zero.
  if (columns.empty()) return;
  // Rounded up, so that no line is left over: 7 lines in 3 columns give (7 + 2) / 3 = 3, shown as
  // 3, 3 and 1. A column past the last line gets an empty text, which replaces whatever the prefab
  // held.
  const size_t perColumn = (lines.size() + columns.size() - 1) / columns.size();
  for (size_t column = 0; column < columns.size(); ++column) {
    std::string text;
    for (size_t i = column * perColumn; i < std::min(lines.size(), (column + 1) * perColumn); ++i)
      text += lines[i] + "\n";
    columns[column]->SetText(text);
  }
}

void Open(const char* titleKey, const Json& config) {
  // One sheet at a time: a new screen takes the place of the one still open.
  if (desk.sheet) Destroy(desk.sheet->Owner());
  const auto prefab = Content::Find<SceneObject>("SupportDeskSheet");
  if (!prefab) return Log::Warning("The support desk has nothing to show");
  desk.sheet = Clone(prefab)->GetComponent<SupportDeskSheet>();
  desk.sheet->screenTitle->SetCopyKey(titleKey);
  ShowDetails(desk.sheet->details, DetailsOf(config));
  desk.sheet->closeButton->onClick.Add(desk.sheet.Get(), [] {
    if (desk.sheet) Destroy(desk.sheet->Owner());
    desk.sheet = nullptr;
  });
  Log::Info("A phone would open the support desk now; nothing was sent");
}

}  // namespace

namespace SupportDesk {

void Install(const std::string& appId, const std::string& domain, const Json& config) {
  desk.installed = true;
  ++desk.installCount;
}

bool IsInstalled() { return desk.installed; }

int InstallCount() { return desk.installCount; }

bool Login(const Json& userData) {
  // Replaces the earlier user even when the new id is empty, which is answered false and leaves
  // the id off the sheet.
  desk.userId = userData["userId"].AsString();
  return !desk.userId.empty();
}

void ShowFAQs(const Json& config) { Open("Support_Desk_FAQ_Title", config); }

void ShowConversation(const Json& config) { Open("Support_Desk_Chat_Title", config); }

bool IsShowing() { return static_cast<bool>(desk.sheet); }

}  // namespace SupportDesk
