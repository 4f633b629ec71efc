#include "debug/remote/debug_client_screen.h"

#include <fstream>

#include "debug/widgets/debug_dropdown.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

REGISTER_CLASS(DebugClientScreen, Component);

namespace {

using DebugWidgets::MakeRect;
using DebugWidgets::MakeText;

constexpr Vec2 kReferenceResolution{2436, 1125};
constexpr Vec2 kItemSize{450, 120};
constexpr float kPadding = 30;
constexpr float kFontSize = 31, kLeastFontSize = 28;
constexpr Vec2 kTabButtonSize{400, 100};
constexpr float kTabTextWidth = 320;
constexpr float kBarHeight = 130, kConsoleHeight = 260, kMargin = 20;
constexpr Vec2 kSliderSize{450, 160}, kDropdownSize{450, 150}, kInputSize{450, 200};
constexpr Vec2 kFieldSize{400, 60};
constexpr float kDropdownRowHeight = 40;
constexpr size_t kConsoleLines = 7;
constexpr size_t kInfoLength = 160;
constexpr const char* kTwoLineFormat = "<color=#686A79><size=80%><b>{}</b>\n<color=#FFFFFF><size=100%>{}";
constexpr const char* kTestInputCallback = "testFieldInfo";
constexpr const char* kTestInputValue = "100";

const Color kDark{0.15294118f, 0.15294118f, 0.18431373f, 1};
const Color kLight{0.19607843f, 0.19607843f, 0.24313726f, 1};
const Color kAccent{0.40784314f, 0.41568628f, 0.4745098f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};
const Color kMatch{1, 0.92156863f, 0.015686275f, 1};
const Color kFieldColour{0.6f, 0.6f, 0.6f, 1};
const Color kShade{0, 0, 0, 0.6f};
const Color kBackdrop{0.09f, 0.09f, 0.11f, 1};

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Ref<SceneObject> Block(const std::string& name, const Ref<SceneObject>& parent, Vec2 size, Color colour) {
  const Ref<SceneObject> block = MakeRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, Vec2(0));
  block->AddComponent<Image>()->color = colour;
  return block;
}

Ref<Text> Label(const Ref<SceneObject>& parent, const std::string& content, Alignment alignment, Color colour,
                bool rich = true) {
  const Ref<Text> text = MakeText(parent, content, kFontSize, alignment, colour);
  text->SetRichText(rich);
  return text;
}

// A titled area: the title on top, in the accent colour, bold.
Ref<Text> Title(const Ref<SceneObject>& parent, const std::string& name, float height) {
  const Ref<SceneObject> area = MakeRect("Title_" + name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, height}, Vec2(0));
  const Ref<Text> title = Label(area, name, Alignment::Center, kAccent, false);
  title->SetText("<b>" + name + "</b>");
  title->SetRichText(true);
  return title;
}

Ref<TextInput> Field(const Ref<SceneObject>& parent, const std::string& placeholder, InputContent kind) {
  const Ref<SceneObject> area = MakeRect("Field", parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, kFieldSize, {0, 15});
  area->AddComponent<Image>()->color = kFieldColour;
  const Ref<SceneObject> inside = MakeRect("Text Area", area, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  inside->SetOffsets({12, 4}, {-12, -4});
  inside->SetActive(false);  // Enabled once its labels are given.
  const Ref<Text> hint = Label(inside, "<i>" + placeholder + "</i>", Alignment::Left, kWhite.WithAlpha(0.5f));
  hint->Owner()->name = "Placeholder";
  const Ref<Text> value = Label(inside, "", Alignment::Left, kWhite, false);
  value->SetWrap(false);
  const Ref<TextInput> input = inside->AddComponent<TextInput>();
  input->contentType = kind;
  input->SetLabels(value, hint);
  inside->SetActive(true);
  area->AddComponent<Button>()->onClick.Add(area.Get(), [input] { input->Activate(); });
  return input;
}

InputContent ContentOf(DebugUIDataParseType type) {
  switch (type) {
    case DebugUIDataParseType::Float: return InputContent::Decimal;
    case DebugUIDataParseType::Integer: return InputContent::Integer;
    default: return InputContent::Alphanumeric;
  }
}

Ref<SceneObject> DeskButton(const std::string& name, const std::string& label, const Ref<SceneObject>& parent,
                            Vec2 size, Color colour, Color textColour, std::function<void()> onClick) {
  const Ref<SceneObject> button =
      DebugWidgets::MakeButton("Button_" + name, label, parent, size, colour, std::move(onClick));
  const Ref<Text> text = button->GetComponentInChildren<Text>();
  text->color = textColour;
  text->SetFontSize(kFontSize);
  text->Owner()->SetOffsets({10, 0}, {-10, 0});
  return button;
}

// A scrolling column under a mask, which clamps at its ends; its content grows downwards from the top.
Ref<SceneObject> ScrollColumn(const std::string& name, const Ref<SceneObject>& area, Color colour) {
  area->AddComponent<Mask>();
  area->AddComponent<Image>()->color = colour;
  const Ref<SceneObject> column = MakeRect(name, area, {0, 1}, {1, 1}, {0.5f, 1}, Vec2(0), Vec2(0));
  const auto scrolling = area->AddComponent<ScrollView>();
  scrolling->viewport = area;
  scrolling->content = column;
  scrolling->movementType = ScrollMovement::Clamped;
  return column;
}

}  // namespace

void DebugClientScreen::Build(const std::string& address, uint16_t serverPort) {
  port = serverPort;
  Owner()->layer = Layer::UI;
  Owner()->AddComponent<CanvasScaler>()->referenceResolution = kReferenceResolution;
  Owner()->AddComponent<Canvas>();
  BuildFrame(address);
  client->onFullLog = [this](const std::string& log) { SaveLog(log); };
}

// Across the top: the address, connect, the search, the log's download, the test message and the last message;
// on the left the tab buttons, in the middle the current tab's entries, and the game's log along the bottom.
void DebugClientScreen::BuildFrame(const std::string& address) {
  root = MakeRect("DebugClient", Owner(), Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  root->AddComponent<Image>()->color = kBackdrop;

  const Ref<SceneObject> bar = MakeRect("Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, kBarHeight}, Vec2(0));
  bar->AddComponent<Image>()->color = kLight;
  const auto place = [&bar](const Ref<SceneObject>& object, float x, float width) {
    object->SetParent(bar, false);
    object->SetAnchors({0, 0.5f}, {0, 0.5f});
    object->SetPivot({0, 0.5f});
    object->SetSizeDelta({width, kFieldSize.y + 20});
    object->SetAnchoredPosition({x, 0});
  };
  const Ref<SceneObject> addressArea = MakeRect("Address", bar, Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(0));
  place(addressArea, kMargin, 460);
  addressField = Field(addressArea, "Device address", InputContent::Standard);
  addressField->Owner()->Parent()->SetAnchors(Vec2(0), Vec2(1));
  addressField->Owner()->Parent()->SetSizeDelta(Vec2(0));
  addressField->Owner()->Parent()->SetAnchoredPosition(Vec2(0));
  addressField->SetTextWithoutNotify(address);
  place(DeskButton("Connect", "Connect", bar, kItemSize, kWhite, kDark, [this] { Connect(); }), 500, 260);

  searchRoot = MakeRect("Search", bar, Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(0));
  place(searchRoot, 800, 460);
  searchField = Field(searchRoot, "Search...", InputContent::Standard);
  searchField->Owner()->Parent()->SetAnchors(Vec2(0), Vec2(1));
  searchField->Owner()->Parent()->SetSizeDelta(Vec2(0));
  searchField->Owner()->Parent()->SetAnchoredPosition(Vec2(0));
  searchField->onValueChanged.Add(root.Get(), [this](const std::string& text) { FilterContent(text); });
  searchRoot->SetActive(false);
  place(DeskButton("DownloadLog", "Download Log", bar, kItemSize, kWhite, kDark, [this] { DownloadLog(); }), 1300, 300);
  sendMessageButton = DeskButton("SendMessage", "Send Test", bar, kItemSize, kWhite, kDark, [this] {
    client->Send({.type = DebugCommandType::Input,
                  .parseType = DebugUIDataParseType::Integer,
                  .data = kTestInputCallback,
                  .data2 = kTestInputValue});
  });
  place(sendMessageButton, 1640, 260);
  sendMessageButton->SetActive(false);
  const Ref<SceneObject> infoArea = MakeRect("Info", bar, {0, 0}, {1, 1}, Vec2(0.5f), Vec2(0), Vec2(0));
  infoArea->SetOffsets({1930, 10}, {-kMargin, -10});
  info = Label(infoArea, "Not connected", Alignment::Left, kWhite, false);
  info->SetAutoSize(true);

  const float top = kBarHeight + kMargin, bottom = kConsoleHeight + kMargin;
  const Ref<SceneObject> tabArea = MakeRect("Tabs", root, {0, 0}, {0, 1}, {0, 0.5f}, Vec2(0), Vec2(0));
  tabArea->SetOffsets({kMargin, bottom}, {kMargin + kTabButtonSize.x, -top});
  tabList = ScrollColumn("TabList", tabArea, kBackdrop);
  const Ref<SceneObject> contentArea = MakeRect("Content", root, {0, 0}, {1, 1}, Vec2(0.5f), Vec2(0), Vec2(0));
  contentArea->SetOffsets({2 * kMargin + kTabButtonSize.x, bottom}, {-kMargin, -top});
  content = ScrollColumn("TabContent", contentArea, kDark);

  console = MakeRect("DEBUGConsole", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, kConsoleHeight}, Vec2(0));
  console->AddComponent<Image>()->color = kLight;
  consoleText = Label(console, "", Alignment::BottomLeft, kWhite, false);
  consoleText->SetFontSize(kLeastFontSize);
  consoleText->Owner()->SetOffsets({kMargin, 10}, {-kMargin, -10});
  console->SetActive(false);

  viewer = MakeRect("TextViewerPopup", root, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<SceneObject> overlay = MakeRect("Overlay", viewer, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  overlay->AddComponent<Image>()->color = kShade;
  overlay->AddComponent<Button>()->onClick.Add(overlay.Get(), [this] { viewer->SetActive(false); });
  const Ref<SceneObject> panel = MakeRect("Panel", viewer, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {1600, 900}, Vec2(0));
  panel->AddComponent<Image>()->color = kLight;
  viewerTitle = Title(panel, "Viewer", 90);
  viewerContent = Label(panel, "", Alignment::TopLeft, kWhite, false);
  viewerContent->Owner()->SetOffsets({40, 130}, {-40, -100});
  viewerContent->SetAutoSize(true);
  const Ref<SceneObject> copy = DeskButton("Copy", "Copy", panel, {260, 90}, kWhite, kDark,
                                           [this] { Host::SetClipboard(viewerContent->GetText()); });
  copy->SetAnchors({0.5f, 0}, {0.5f, 0});
  copy->SetPivot({0.5f, 0});
  copy->SetAnchoredPosition({-150, 25});
  const Ref<SceneObject> close =
      DeskButton("Close", "Close", panel, {260, 90}, kWhite, kDark, [this] { viewer->SetActive(false); });
  close->SetAnchors({0.5f, 0}, {0.5f, 0});
  close->SetPivot({0.5f, 0});
  close->SetAnchoredPosition({150, 25});
  viewer->SetActive(false);
}

bool DebugClientScreen::Connect() {
  const std::string address = addressField->GetText();
  info->SetText("Connecting to " + address);
  if (client->Connect(address, port)) return true;
  info->SetText("Nothing answers at " + address);
  return false;
}

void DebugClientScreen::DownloadLog() { client->DownloadLog(); }

void DebugClientScreen::OnUpdate() {
  client->Update();
  if (client->UiReady() && !menuBuilt) BuildMenu();
  if (!menuBuilt) return;
  ShowValues();
  ShowLog();
  // The last message, shortened: a menu runs to hundreds of kilobytes.
  if (client->LastMessage() != lastMessage) {
    lastMessage = client->LastMessage();
    info->SetText(lastMessage.substr(0, kInfoLength));
  }
}

// Tabs in the game's order, each with its entries; the first is current. A second menu from a game that reconnects
// replaces the first.
void DebugClientScreen::BuildMenu() {
  for (auto& [name, tab] : tabs) Destroy(tab.root);
  for (int i = tabList->ChildCount() - 1; i >= 0; --i) Destroy(tabList->Child(i));
  tabs.clear();
  tabOrder.clear();
  inspectors.clear();
  sliders.clear();
  dropdowns.clear();
  inputs.clear();
  inspectorTexts.clear();
  for (const DebugUITabData& tab : client->Tabs()) AddTab(tab);
  tabList->SetSizeDelta({0, (kTabButtonSize.y + 10) * static_cast<float>(tabOrder.size())});
  menuBuilt = true;
  logsShown = 0;
  console->SetActive(true);
  sendMessageButton->SetActive(true);
  searchRoot->SetActive(true);
  OpenTab(tabOrder.empty() ? "" : tabOrder.front());
}

void DebugClientScreen::AddTab(const DebugUITabData& data) {
  Tab& tab = tabs[data.tabName];
  tabOrder.push_back(data.tabName);
  tab.root = MakeRect(data.tabName, content, {0, 1}, {1, 1}, {0.5f, 1}, Vec2(0), Vec2(0));
  size_t inspector = inspectors.size();
  for (const DebugUIItemData& item : data.debugItems)
    if (const Ref<SceneObject> entry = AddEntry(tab, item, inspector)) tab.entries.push_back({item.itemName, entry});
  const Ref<SceneObject> button = DeskButton(data.tabName, data.tabName, tabList, kTabButtonSize, kWhite, kWhite,
                                             [this, name = data.tabName] { OpenTab(name); });
  button->SetAnchoredPosition({0, -(kTabButtonSize.y + 10) * static_cast<float>(tabOrder.size() - 1)});
  tab.buttonImage = button->GetComponent<Image>();
  const Ref<Text> text = button->GetComponentInChildren<Text>();
  text->SetAlignment(Alignment::Left);
  text->Owner()->SetOffsets({20, 0}, {20 + kTabTextWidth - kTabButtonSize.x, 0});
  tab.root->SetActive(false);
}

Ref<SceneObject> DebugClientScreen::AddEntry(Tab& tab, const DebugUIItemData& item, size_t& inspectorIndex) {
  switch (item.itemType) {
    case DebugCommandType::Button:
      return DeskButton(item.itemName, item.itemName, tab.root, kItemSize, kWhite, kDark,
                        [this, name = item.itemVal] { client->PressButton(name); });
    case DebugCommandType::Label: return MakeInspector(tab.root, item.itemName, inspectorIndex++);
    case DebugCommandType::Slider:
      if (const auto data = FromJson<DebugUISliderData>(item.itemVal))
        return MakeSlider(tab.root, item.itemName, *data);
      return nullptr;
    case DebugCommandType::Dropdown:
      if (const auto data = FromJson<DebugUIDropdownData>(item.itemVal))
        return MakeDropdown(tab.root, item.itemName, *data);
      return nullptr;
    case DebugCommandType::Input:
      if (const auto data = FromJson<DebugUIInputData>(item.itemVal)) return MakeInput(tab.root, item.itemName, *data);
      return nullptr;
    default: return nullptr;
  }
}

// A click opens the viewer with the latest name and value at its position, however long the value is.
Ref<SceneObject> DebugClientScreen::MakeInspector(const Ref<SceneObject>& parent, const std::string& name,
                                                  size_t position) {
  const Ref<SceneObject> entry = Block("Inspector_" + name, parent, kItemSize, kLight);
  entry->AddComponent<Button>()->onClick.Add(entry.Get(), [this, position] { ViewInspector(position); });
  const Ref<Text> title = Title(entry, name, 40);
  title->Owner()->SetAnchoredPosition({0, -5});
  const Ref<SceneObject> area = MakeRect("Text_" + name, entry, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  area->SetOffsets({10, 10}, {-10, -40});
  const Ref<Text> value = Label(area, "Test", Alignment::Top, kWhite, false);
  value->SetAutoSize(true);
  inspectors.push_back({title, value});
  inspectorTexts[position] = {"-", "-"};
  return entry;
}

Ref<SceneObject> DebugClientScreen::MakeSlider(const Ref<SceneObject>& parent, const std::string& name,
                                               const DebugUISliderData& data) {
  const Ref<SceneObject> entry = Block("Slider_" + name, parent, kSliderSize, kLight);
  const Ref<SceneObject> upper = MakeRect("Label", entry, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {410, 80}, {0, -5});
  const Ref<Text> label = Label(upper, fmt::format(kTwoLineFormat, name, 0), Alignment::Center, kWhite);
  const Ref<SceneObject> lower = MakeRect("Slider", entry, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {410, 40}, {0, 20});
  const Ref<SceneObject> track = MakeRect("Background", lower, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  track->AddComponent<Image>()->color = kDark;
  const Ref<SceneObject> fill = MakeRect("Fill", track, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<Image> fillImage = fill->AddComponent<Image>();
  fillImage->color = kAccent;
  fillImage->fillMethod = FillMethod::Horizontal;
  const Ref<SceneObject> handle = MakeRect("Handle", track, {0, -0.2f}, {0, 1.2f}, Vec2(0.5f), {20, 0}, Vec2(0));
  handle->AddComponent<Image>()->color = kWhite;
  const Ref<Slider> slider = lower->AddComponent<Slider>();
  slider->SetParts(fillImage, handle);
  const float range = data.maxVal - data.minVal;
  slider->onValueChanged.Add(entry.Get(), [this, name, data, range, label](float position) {
    label->SetText(fmt::format(kTwoLineFormat, name, fmt::format("{:.2f}", data.minVal + range * position)));
    sliders[data.callbackName].position = position;
    client->MoveSlider(data.callbackName, position);
  });
  const float position = client->Sliders().contains(data.callbackName)
                             ? client->Sliders().at(data.callbackName).position
                             : (range == 0 ? 0 : (data.initialVal - data.minVal) / range);
  slider->SetValueWithoutNotify(position);
  label->SetText(fmt::format(kTwoLineFormat, name, fmt::format("{:.2f}", data.minVal + range * position)));
  sliders[data.callbackName] = {slider, label, position};
  return entry;
}

Ref<SceneObject> DebugClientScreen::MakeDropdown(const Ref<SceneObject>& parent, const std::string& name,
                                                 const DebugUIDropdownData& data) {
  const Ref<SceneObject> entry = Block("Dropdown_" + name, parent, kDropdownSize, kLight);
  Title(entry, name, 60);
  const Ref<SceneObject> field = MakeRect("Field", entry, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kFieldSize, {0, -70});
  field->AddComponent<Image>()->color = kFieldColour;
  const Ref<SceneObject> arrow = MakeRect("Arrow", field, {1, 0}, {1, 1}, {1, 0.5f}, {50, 0}, Vec2(0));
  Label(arrow, "▼", Alignment::Center, kWhite, false);
  const Ref<DebugDropdown> dropdown = field->AddComponent<DebugDropdown>();
  dropdown->rowHeight = kDropdownRowHeight;
  dropdown->alternateRows = std::pair{kDark, kLight};
  dropdown->textColour = kWhite;
  dropdown->Build(data.options, data.initialIndex, root, kFontSize);
  field->AddComponent<Button>()->onClick.Add(field.Get(), [dropdown] {
    if (dropdown->IsOpen())
      dropdown->Close();
    else
      dropdown->Open();
  });
  dropdown->onValueChanged.Add(entry.Get(), [this, callback = data.callbackName](int index) {
    dropdowns[callback].index = index;
    client->ChooseOption(callback, index);
  });
  dropdowns[data.callbackName] = {dropdown, dropdown->Value()};
  return entry;
}

// An empty edit shows "-" and sends nothing.
Ref<SceneObject> DebugClientScreen::MakeInput(const Ref<SceneObject>& parent, const std::string& name,
                                              const DebugUIInputData& data) {
  const Ref<SceneObject> entry = Block("InputField_" + name, parent, kInputSize, kLight);
  Title(entry, name, 50)->Owner()->SetAnchoredPosition({0, -10});
  const Ref<SceneObject> shownArea = MakeRect("Value", entry, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {400, 60}, {0, -60});
  const Ref<Text> shown = Label(shownArea, "-", Alignment::Center, kWhite, false);
  const Ref<TextInput> field = Field(entry, "Enter text...", ContentOf(data.inputType));
  field->onEndEdit.Add(entry.Get(), [this, callback = data.editCallbackName](const std::string& text) {
    client->SubmitInput(callback, text);
    const std::string value = text.empty() ? "-" : text;
    inputs[callback].value = value;
    inputs[callback].shown->SetText(value);
  });
  inputs[data.editCallbackName] = {shown, field};
  return entry;
}

void DebugClientScreen::OpenTab(const std::string& tabName) {
  if (!tabs.contains(tabName)) return;
  currentTab = tabName;
  RefreshTabs();
}

void DebugClientScreen::FilterContent(const std::string& text) {
  if (searchField->GetText() != text) searchField->SetTextWithoutNotify(text);
  filter = Lower(text);
  RefreshTabs();
}

// A tab's button is dark, and light while it is current; while a search runs it is yellow when the tab has a match and
// black otherwise, and the current tab shows its matching entries only. Entries stand in one column, with the padding
// between them.
void DebugClientScreen::RefreshTabs() {
  const auto matches = [this](const Entry& entry) {
    return filter.empty() || Lower(entry.displayName).find(filter) != std::string::npos;
  };
  for (auto& [name, tab] : tabs) {
    const bool current = name == currentTab;
    const bool hasMatch = std::ranges::any_of(tab.entries, matches);
    tab.buttonImage->color = !filter.empty() ? (hasMatch ? kMatch : kBlack) : current ? kLight : kDark;
    if (const Ref<Text> label = tab.buttonImage->Owner()->GetComponentInChildren<Text>())
      label->color = !filter.empty() && hasMatch ? kDark : kWhite;
    tab.root->SetActive(current);
    if (!current) continue;
    float height = 0;
    for (const Entry& entry : tab.entries) {
      const bool shown = matches(entry);
      entry.root->SetActive(shown);
      if (!shown) continue;
      entry.root->SetAnchoredPosition({0, -height});
      height += entry.root->Size().y + kPadding;
    }
    tab.root->SetSizeDelta({0, height});
    content->SetSizeDelta({0, height});
    content->SetAnchoredPosition(Vec2(0));
  }
}

std::map<std::string, Color> DebugClientScreen::TabColours() const {
  std::map<std::string, Color> colours;
  for (const auto& [name, tab] : tabs) colours[name] = tab.buttonImage->color;
  return colours;
}

std::vector<std::string> DebugClientScreen::ShownEntries() const {
  std::vector<std::string> names;
  if (const auto tab = tabs.find(currentTab); tab != tabs.end())
    for (const Entry& entry : tab->second.entries)
      if (entry.root->ActiveSelf()) names.push_back(entry.displayName);
  return names;
}

// The game's latest values and echoes of its own changes, shown without sending anything back.
void DebugClientScreen::ShowValues() {
  const auto& values = client->Inspectors();
  for (size_t i = 0; i < std::min(values.size(), inspectors.size()); ++i) {
    if (values[i].value == inspectors[i].shown) continue;
    inspectors[i].shown = values[i].value;
    inspectors[i].title->SetText("<b>" + values[i].displayName + "</b>");
    inspectors[i].value->SetText(values[i].value);
    inspectorTexts[i] = {values[i].displayName, values[i].value};
  }
  for (auto& [name, view] : sliders) {
    const auto found = client->Sliders().find(name);
    if (found == client->Sliders().end() || found->second.position == view.position) continue;
    view.position = found->second.position;
    view.slider->SetValueWithoutNotify(view.position);
    view.label->SetText(fmt::format(kTwoLineFormat, found->second.displayName,
                                    fmt::format("{:.2f}", view.position * found->second.data.maxVal)));
  }
  for (auto& [name, view] : dropdowns) {
    const auto found = client->Dropdowns().find(name);
    if (found == client->Dropdowns().end() || found->second.index == view.index) continue;
    view.index = found->second.index;
    view.dropdown->SetValueWithoutNotify(view.index);
  }
  for (auto& [name, view] : inputs) {
    const auto found = client->Inputs().find(name);
    if (found == client->Inputs().end() || found->second.shown == view.value) continue;
    view.value = found->second.shown;
    view.shown->SetText(view.value);
    view.field->SetTextWithoutNotify(view.value == "-" ? "" : view.value);
  }
}

void DebugClientScreen::ShowLog() {
  const auto& logs = client->Logs();
  if (logsShown == logs.size()) return;
  for (; logsShown < logs.size(); ++logsShown) consoleLines.push_back(logs[logsShown].firstLineOfLogMessage);
  if (consoleLines.size() > kConsoleLines)
    consoleLines.erase(consoleLines.begin(), consoleLines.end() - static_cast<std::ptrdiff_t>(kConsoleLines));
  std::string text;
  for (const std::string& line : consoleLines) text += (text.empty() ? "" : "\n") + line;
  consoleText->SetText(text);
}

void DebugClientScreen::SaveLog(const std::string& log) {
  const std::string stamp = WallClock::Now().ToIso().substr(0, 19);
  std::string name = "log_" + stamp.substr(0, 10) + " " + stamp.substr(11, 8) + ".htm";
  std::ranges::replace(name, ':', '.');
  const std::filesystem::path path = logFolder / name;
  std::ofstream file(path, std::ios::binary);
  file << log;
  if (!file) {
    info->SetText("The log cannot be written to " + path.string());
    return;
  }
  lastSavedLog = path;
  info->SetText(fmt::format("Saved the log, {} bytes, to {}", log.size(), path.string()));
}

void DebugClientScreen::ViewInspector(size_t position) {
  const auto found = inspectorTexts.find(position);
  if (found == inspectorTexts.end()) return;
  ShowViewer(found->second.first, found->second.second);
}

void DebugClientScreen::ShowViewer(const std::string& title, const std::string& text) {
  viewerTitle->SetText("<b>" + title + "</b>");
  viewerContent->SetText(DebugClient::ViewerText(text));
  viewer->SetActive(true);
  viewer->SetAsLastSibling();
}
