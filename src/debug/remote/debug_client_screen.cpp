/*
 * Builds the desk window in code, then mirrors a DebugClient into it frame by frame. Build makes
 * the fixed frame and has to come first, as Connect reads the fields it makes. OnUpdate pumps the
 * client, rebuilds the tabs when another menu has come, then copies changed values, new log lines
 * and the last message into the texts. The other way, a control's callback notes the new state in
 * its view and hands it to the client. The views are keyed by callback name, but inspectors by
 * their position in the menu, so their order must match the client's.
 */
#include "debug/remote/debug_client_screen.h"

#include <fstream>

#include "debug/remote/debug_client_dropdown.h"
#include "debug/remote/debug_client_text_viewer_popup.h"
#include "debug/remote/debug_client_widgets.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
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

using namespace DebugClientWidgets;
using DebugWidgets::MakeRect;

// The sizes and offsets below are in units of this canvas, which the scaler fits to the real
// window.
constexpr Vec2 kReferenceResolution{2436, 1125};
constexpr Vec2 kItemSize{450, 120};
constexpr float kPadding = 30;
constexpr Vec2 kTabButtonSize{400, 100};
constexpr float kTabTextWidth = 320;
constexpr float kBarHeight = 130, kConsoleHeight = 260, kMargin = 20;
constexpr Vec2 kSliderSize{450, 160}, kDropdownSize{450, 150}, kInputSize{450, 200};
constexpr size_t kConsoleLines = 7;
// The last message, in the bar's corner: what three lines hold at the size of the log's lines.
constexpr size_t kInfoLength = 75;
// The first placeholder takes the entry's name, small, grey and bold; the second takes its value,
// in white and at full size on the next line.
constexpr const char* kTwoLineFormat = "<color=#686A79><size=80%><b>{}</b>\n<color=#FFFFFF><size=100%>{}";
constexpr const char* kTestInputCallback = "testFieldInfo";
constexpr const char* kTestInputValue = "100";

const Color kMatch{1, 0.92156863f, 0.015686275f, 1};
const Color kBackdrop{0.09f, 0.09f, 0.11f, 1};

// Works byte by byte, so in the C locale the letters A to Z change and a letter of several UTF-8
// bytes stays as it is. The lambda takes an unsigned char because std::tolower is undefined for
// the negative values that a plain char can hold.
std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Cut at a whole character, with an ellipsis where it was cut.
std::string Shortened(const std::string& text, size_t length) {
  if (text.size() <= length) return text;
  // The length counts bytes. text[end] is the first byte dropped, and while it is a UTF-8
  // continuation byte the cut moves left. With a length of 3, "abé" has four bytes and the cut
  // falls inside the é, so end goes back to 2 and the result is "ab…".
  size_t end = length;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "…";
}

// Limits what can be typed to the kind of value that the game parses; kinds without a case of
// their own take letters and digits.
InputContent ContentOf(DebugUIDataParseType type) {
  switch (type) {
    case DebugUIDataParseType::Float: return InputContent::Decimal;
    case DebugUIDataParseType::Integer: return InputContent::Integer;
    default: return InputContent::Alphanumeric;
  }
}

// A scrolling column under a mask, which clamps at its ends; its content grows downwards from the top.
Ref<SceneObject> ScrollColumn(const std::string& name, const Ref<SceneObject>& area, Color colour) {
  area->AddComponent<Mask>();
  area->AddComponent<Image>()->color = colour;
  // Spans the area's width from its top edge and starts with no height. Whoever fills the column
  // has to set its height, as GenerateUI does for the tab buttons and RefreshTabs for the entries,
  // or there is nothing to scroll.
  const Ref<SceneObject> column = MakeRect(name, area, {0, 1}, {1, 1}, {0.5f, 1}, Vec2(0), Vec2(0));
  const auto scrolling = area->AddComponent<ScrollView>();
  scrolling->viewport = area;
  scrolling->content = column;
  scrolling->movementType = ScrollMovement::Clamped;
  return column;
}

}  // namespace

void DebugClientScreen::Build(const std::string& address, uint16_t serverPort, const std::string& pairingCode) {
  // The port has no field on the screen, so Connect takes it from here while it reads the address
  // and the code from their fields.
  port = serverPort;
  Owner()->layer = Layer::UI;
  Owner()->AddComponent<CanvasScaler>()->referenceResolution = kReferenceResolution;
  Owner()->AddComponent<Canvas>();
  BuildFrame(address, pairingCode);
  // The callback holds a plain this. The screen owns the client, so the client does not outlive
  // it.
  client->onFullLog = [this](const std::string& log) { SaveLog(log); };
}

// Across the top: the address, the pairing code, connect, the search, the log's download, the test message and the last
// message; on the left the tab buttons, in the middle the current tab's entries, and the game's log along the bottom.
void DebugClientScreen::BuildFrame(const std::string& address, const std::string& pairingCode) {
  root = MakeRect("DebugClient", Owner(), Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  root->AddComponent<Image>()->color = kBackdrop;

  const Ref<SceneObject> bar = MakeRect("Bar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, kBarHeight}, Vec2(0));
  bar->AddComponent<Image>()->color = kLight;
  // Puts an object at the bar's left edge, centred in height, with x as its own left side. It also
  // replaces the size that DeskButton was given, so the kItemSize passed for the bar's buttons
  // does not last.
  const auto place = [&bar](const Ref<SceneObject>& object, float x, float width) {
    object->SetParent(bar, false);
    object->SetAnchors({0, 0.5f}, {0, 0.5f});
    object->SetPivot({0, 0.5f});
    object->SetSizeDelta({width, kFieldSize.y + 20});
    object->SetAnchoredPosition({x, 0});
  };
  // Makes a text field that fills its area. Both are returned because the search needs the area as
  // well, to hide the whole field. The starting text is set without notifying, so that filling a
  // field does not count as an edit.
  const auto field = [&](const std::string& name, const std::string& placeholder, const std::string& text, float x,
                         float width) {
    const Ref<SceneObject> area = MakeRect(name, bar, Vec2(0), Vec2(0), Vec2(0), Vec2(0), Vec2(0));
    place(area, x, width);
    const Ref<TextInput> input = Field(area, placeholder, InputContent::Standard);
    input->Owner()->Parent()->SetAnchors(Vec2(0), Vec2(1));
    input->Owner()->Parent()->SetSizeDelta(Vec2(0));
    input->Owner()->Parent()->SetAnchoredPosition(Vec2(0));
    input->SetTextWithoutNotify(text);
    return std::pair{area, input};
  };
  // The x and width pairs along the bar leave gaps of 20: the address ends at 320, the code runs
  // from 340 to 760, connect from 780 to 1000, the search from 1020 to 1420, the download from
  // 1440 to 1720 and the test from 1740 to 1960. The last message takes the rest from 1980.
  // Widening one item means moving those to its right.
  inputAddress = field("Address", "Device address", address, kMargin, 300).second;
  inputPairingCode = field("PairingCode", "Pairing code", pairingCode, 340, 420).second;
  place(DeskButton("Connect", "Connect", bar, kItemSize, kWhite, kDark, [this] { Connect(); }), 780, 220);

  std::tie(searchRoot, filterContent) = field("Search", "Search...", "", 1020, 400);
  filterContent->onValueChanged.Add(root.Get(), [this](const std::string& text) { FilterContent(text); });
  // The search, the test button and the console stay hidden until GenerateUI has a menu to go with
  // them.
  searchRoot->SetActive(false);
  place(DeskButton("DownloadLog", "Download Log", bar, kItemSize, kWhite, kDark, [this] { DownloadLog(); }), 1440, 280);
  // Sends a fixed input command straight through Send, whereas the menu's own controls go through
  // the client's method for their kind.
  btnSendMessage = DeskButton("SendMessage", "Send Test", bar, kItemSize, kWhite, kDark, [this] {
    client->Send({.type = DebugCommandType::Input,
                  .parseType = DebugUIDataParseType::Integer,
                  .data = kTestInputCallback,
                  .data2 = kTestInputValue});
  });
  place(btnSendMessage, 1740, 220);
  btnSendMessage->SetActive(false);
  const Ref<SceneObject> infoArea = MakeRect("Info", bar, {0, 0}, {1, 1}, Vec2(0.5f), Vec2(0), Vec2(0));
  infoArea->SetOffsets({1980, 10}, {-kMargin, -10});
  txtInfo = Label(infoArea, "Not connected", Alignment::Left, kWhite, false);
  txtInfo->SetFontSize(kLeastFontSize);
  txtInfo->SetWrap(true);

  // Keeps both columns clear of the bar and the console: they end 150 below the top and 280 above
  // the bottom, which leaves 695 of the reference height of 1125. Across, the tab list takes 20 to
  // 420 and the entries start at 440.
  const float top = kBarHeight + kMargin, bottom = kConsoleHeight + kMargin;
  const Ref<SceneObject> tabArea = MakeRect("Tabs", root, {0, 0}, {0, 1}, {0, 0.5f}, Vec2(0), Vec2(0));
  tabArea->SetOffsets({kMargin, bottom}, {kMargin + kTabButtonSize.x, -top});
  containerTab = ScrollColumn("TabList", tabArea, kBackdrop);
  const Ref<SceneObject> contentArea = MakeRect("Content", root, {0, 0}, {1, 1}, Vec2(0.5f), Vec2(0), Vec2(0));
  contentArea->SetOffsets({2 * kMargin + kTabButtonSize.x, bottom}, {-kMargin, -top});
  containerTabContent = ScrollColumn("TabContent", contentArea, kDark);

  containerTabConsole = MakeRect("DEBUGConsole", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, kConsoleHeight}, Vec2(0));
  containerTabConsole->AddComponent<Image>()->color = kLight;
  consoleText = Label(containerTabConsole, "", Alignment::BottomLeft, kWhite, false);
  consoleText->SetFontSize(kLeastFontSize);
  consoleText->Owner()->SetOffsets({kMargin, 10}, {-kMargin, -10});
  containerTabConsole->SetActive(false);

  const Ref<SceneObject> viewer = MakeRect("TextViewerPopup", root, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  textViewerPopup = viewer->AddComponent<DebugClientTextViewerPopup>();
  textViewerPopup->Build();
}

// Reads the fields anew at each call, so edited values count. Before the first menu the
// "Connecting" text stays after a success, because OnUpdate reaches the last message only once a
// menu is built.
bool DebugClientScreen::Connect() {
  const std::string address = inputAddress->GetText();
  txtInfo->SetText("Connecting to " + address);
  if (client->Connect(address, port, inputPairingCode->GetText())) return true;
  txtInfo->SetText("Nothing answers at " + address);
  return false;
}

void DebugClientScreen::DownloadLog() { client->DownloadLog(); }

void DebugClientScreen::OnUpdate() {
  // The order matters. The client handles its messages first, and a new menu is built before
  // ShowValues runs, since that pairs inspectors by position and would otherwise put the new
  // menu's values under the old menu's titles.
  client->Update();
  // Compares counts instead of asking whether there is a menu, so that a later menu causes a
  // rebuild too. Two menus within one frame cause a single rebuild.
  if (client->MenusReceived() != menusShown) GenerateUI();
  if (!menuBuilt) return;
  // The test data takes the same way as a game's message, wrapped and handed to HandleMessage, so
  // it also tries the parsing.
  if (testMode && !inspectorData.empty())
    client->HandleMessage(ToJson(DebugUIDataWrapper{.type = DebugUIDataWrapperType::Inspector, .data = inspectorData}));
  ShowValues();
  ShowLog();
  // The last message, shortened: a menu runs to hundreds of kilobytes.
  if (client->LastMessage() != lastMessage) {
    lastMessage = client->LastMessage();
    txtInfo->SetText(Shortened(DebugClient::ReadableMessage(lastMessage), kInfoLength));
  }
}

// Tabs in the game's order, each with its entries; the first is current. A second menu from a game that reconnects
// replaces the first.
void DebugClientScreen::GenerateUI() {
  for (auto& [name, tab] : tabs) Destroy(tab.root);
  // Counting down keeps the remaining indices right even if a destroyed child leaves the list at
  // once.
  for (int i = containerTab->ChildCount() - 1; i >= 0; --i) Destroy(containerTab->Child(i));
  tabs.clear();
  tabOrder.clear();
  // Has to be empty before AddTab runs, which takes the next inspector position from its size.
  // With three old views left in, the new menu's first inspector would get position 3 instead of
  // 0.
  inspectors.clear();
  sliders.clear();
  dropdowns.clear();
  inputs.clear();
  inspectorTextContainer.clear();
  for (const DebugUITabData& tab : client->Tabs()) AddTab(tab);
  // A button's height and a gap of 10 for each tab, so three tabs make the list 330 high.
  containerTab->SetSizeDelta({0, (kTabButtonSize.y + 10) * static_cast<float>(tabOrder.size())});
  menuBuilt = true;
  menusShown = client->MenusReceived();
  containerTabConsole->SetActive(true);
  btnSendMessage->SetActive(true);
  searchRoot->SetActive(true);
  // Goes back to the first tab, whichever was open before. OpenTab also refreshes, which applies a
  // search still in force to the new tabs. With no tabs the empty name is not found and nothing
  // opens.
  OpenTab(tabOrder.empty() ? "" : tabOrder.front());
}

void DebugClientScreen::AddTab(const DebugUITabData& data) {
  // The reference stays valid while entries are added, since a std::map does not move its
  // elements. The map sorts by name, so tabOrder keeps the game's order beside it.
  Tab& tab = tabs[data.tabName];
  tabOrder.push_back(data.tabName);
  tab.root = MakeRect(data.tabName, containerTabContent, {0, 1}, {1, 1}, {0.5f, 1}, Vec2(0), Vec2(0));
  // Positions run on across tabs: if the first tab has two labels, the second tab's first label
  // gets position 2. AddEntry advances the number for labels and leaves it for other kinds.
  size_t inspector = inspectors.size();
  for (const DebugUIItemData& item : data.debugItems)
    if (const Ref<SceneObject> entry = AddEntry(tab, item, inspector)) tab.entries.push_back({item.itemName, entry});
  const Ref<SceneObject> button = DeskButton(data.tabName, data.tabName, containerTab, kTabButtonSize, kWhite, kWhite,
                                             [this, name = data.tabName] { OpenTab(name); });
  // This tab is already in tabOrder, hence the minus one: the third button stands at -220.
  button->SetAnchoredPosition({0, -(kTabButtonSize.y + 10) * static_cast<float>(tabOrder.size() - 1)});
  tab.buttonImage = button->GetComponent<Image>();
  const Ref<Text> text = button->GetComponentInChildren<Text>();
  text->SetAlignment(Alignment::Left);
  // The right offset comes to 20 + 320 - 400 = -60, which leaves the text 320 wide inside the 400
  // wide button.
  text->Owner()->SetOffsets({20, 0}, {20 + kTabTextWidth - kTabButtonSize.x, 0});
  tab.root->SetActive(false);
}

// Makes the control for one menu item. itemVal is the callback name itself for a button, but JSON
// for a slider, a dropdown or an input. JSON that does not read, or a kind without a case, gives
// nullptr, and AddTab then lists no entry for it.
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
  // Captures the position, not the text, because the value changes after the entry is made;
  // ViewInspector looks up the pair that ShowValues stored last.
  entry->AddComponent<Button>()->onClick.Add(entry.Get(), [this, position] { ViewInspector(position); });
  const Ref<Text> title = Title(entry, name, 40);
  title->Owner()->SetAnchoredPosition({0, -5});
  const Ref<SceneObject> area = MakeRect("Text_" + name, entry, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  area->SetOffsets({10, 10}, {-10, -40});
  const Ref<Text> value = Label(area, "Test", Alignment::Top, kWhite, false);
  value->SetAutoSize(true);
  // Must be added once for each position handed out, in the same order, because ShowValues uses
  // the index here as the index into the client's inspectors.
  inspectors.push_back({title, value});
  inspectorTextContainer[position] = {"-", "-"};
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
  // Reaches a fifth of the track's height beyond it at both ends, so on the track of 40 the handle
  // is 56 high.
  const Ref<SceneObject> handle = MakeRect("Handle", track, {0, -0.2f}, {0, 1.2f}, Vec2(0.5f), {20, 0}, Vec2(0));
  handle->AddComponent<Image>()->color = kWhite;
  const Ref<Slider> slider = lower->AddComponent<Slider>();
  slider->SetParts(fillImage, handle);
  const float range = data.maxVal - data.minVal;
  // The slider works in fractions from 0 to 1, and the label turns them into the game's range:
  // with bounds 10 and 30, a position of 0.25 reads 15.00. The client is given the fraction. The
  // view notes it first, so an echo of the same position is no change to ShowValues.
  slider->onValueChanged.Add(entry.Get(), [this, name, data, range, label](float position) {
    label->SetText(fmt::format(kTwoLineFormat, name, fmt::format("{:.2f}", data.minVal + range * position)));
    sliders[data.callbackName].position = position;
    client->MoveSlider(data.callbackName, position);
  });
  // A position that the client already holds wins over the menu's initial value. Otherwise the
  // initial value becomes a fraction: 15 between 10 and 30 gives 0.25. Equal bounds give 0, which
  // avoids dividing by zero.
  const float position = client->Sliders().contains(data.callbackName)
                             ? client->Sliders().at(data.callbackName).position
                             : (range == 0 ? 0 : (data.initialVal - data.minVal) / range);
  // Set without notifying, or building the menu would send the game a slider command.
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
  const Ref<DebugDropdown> dropdown = field->AddComponent<DebugClientDropdown>();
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
  // Takes the index back from the dropdown instead of from the data, so the view starts with what
  // the control itself reports.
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
  // Follows the client's rule for an empty edit, so the view's value and the client's agree and
  // ShowValues has nothing to write back into the field.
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
  // An unknown name leaves the current tab open.
  if (!tabs.contains(tabName)) return;
  currentTab = tabName;
  RefreshTabs();
}

void DebugClientScreen::FilterContent(const std::string& text) {
  // Typing arrives here with the field already holding the text, while a call from code has to
  // fill it. Without the notification, setting it does not lead back into this method.
  if (filterContent->GetText() != text) filterContent->SetTextWithoutNotify(text);
  // Kept in lower case, so that a refresh has to lower the entries' names alone.
  filter = Lower(text);
  RefreshTabs();
}

// A tab's button is dark, and light while it is current; while a search runs it is yellow when the tab has a match and
// black otherwise, and the current tab shows its matching entries only. Entries stand in one column, with the padding
// between them.
void DebugClientScreen::RefreshTabs() {
  const auto matches = [this](const Entry& entry) {
    // An empty filter matches any entry, so without a search the current tab shows its whole list.
    return filter.empty() || Lower(entry.displayName).find(filter) != std::string::npos;
  };
  for (auto& [name, tab] : tabs) {
    const bool current = name == currentTab;
    const bool hasMatch = std::ranges::any_of(tab.entries, matches);
    tab.buttonImage->color = !filter.empty() ? (hasMatch ? kMatch : kBlack) : current ? kLight : kDark;
    if (const Ref<Text> label = tab.buttonImage->Owner()->GetComponentInChildren<Text>())
      label->color = !filter.empty() && hasMatch ? kDark : kWhite;
    tab.root->SetActive(current);
    // The other tabs are hidden and need no layout now; OpenTab refreshes again when one of them
    // becomes current.
    if (!current) continue;
    float height = 0;
    for (const Entry& entry : tab.entries) {
      const bool shown = matches(entry);
      entry.root->SetActive(shown);
      if (!shown) continue;
      // Hidden entries take no room, so the matches close up. Entries 120 and 160 high stand at 0
      // and -150 and make the column 340 high, with the padding after the last one included.
      entry.root->SetAnchoredPosition({0, -height});
      height += entry.root->Size().y + kPadding;
    }
    tab.root->SetSizeDelta({0, height});
    containerTabContent->SetSizeDelta({0, height});
    // Scrolls back to the top, since an offset from a longer list could leave a short one out of
    // view.
    containerTabContent->SetAnchoredPosition(Vec2(0));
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
  // Stops at the shorter list, so a value without a view, or a view without a value, is passed
  // over.
  for (size_t i = 0; i < std::min(values.size(), inspectors.size()); ++i) {
    // Texts are set on a change alone, here and in the loops below, as this runs every frame once
    // a menu is up.
    if (values[i].value == inspectors[i].shown) continue;
    inspectors[i].shown = values[i].value;
    inspectors[i].title->SetText("<b>" + values[i].displayName + "</b>");
    inspectors[i].value->SetText(values[i].value);
    // Keeps the pair for the viewer, which is opened by position.
    inspectorTextContainer[i] = {values[i].displayName, values[i].value};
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
    // The "-" stands for an empty value in the label, so the field is emptied instead of offering
    // the dash for editing.
    view.field->SetTextWithoutNotify(view.value == "-" ? "" : view.value);
  }
}

void DebugClientScreen::ShowLog() {
  const auto& logs = client->Logs();
  if (logsShown == logs.size()) return;
  // logsShown counts how far into the client's log this has read, not how many lines are on
  // screen, so a line is taken over once.
  for (; logsShown < logs.size(); ++logsShown) consoleLines.push_back(logs[logsShown].firstLineOfLogMessage);
  // Drops the oldest lines beyond seven: with seven on screen and three new ones, the first three
  // go.
  if (consoleLines.size() > kConsoleLines)
    consoleLines.erase(consoleLines.begin(), consoleLines.end() - static_cast<std::ptrdiff_t>(kConsoleLines));
  std::string text;
  for (const std::string& line : consoleLines) text += (text.empty() ? "" : "\n") + line;
  consoleText->SetText(text);
}

void DebugClientScreen::SaveLog(const std::string& log) {
  // The first 19 characters of an ISO time run to the seconds: ten for the date, a separator, then
  // eight for the time. The colons become dots because Windows does not allow them in file names.
  const std::string stamp = WallClock::Now().ToLocal().ToIso().substr(0, 19);
  std::string name = "log_" + stamp.substr(0, 10) + " " + stamp.substr(11, 8) + ".htm";
  std::ranges::replace(name, ':', '.');
  const std::filesystem::path path = logFolder / name;
  // Binary mode keeps the log's line ends as they came on Windows too.
  std::ofstream file(path, std::ios::binary);
  file << log;
  // This also catches a file that did not open, because writing to it leaves the stream failed.
  // lastSavedLog then keeps the earlier path.
  if (!file) {
    txtInfo->SetText("The log cannot be written to " + path.string());
    return;
  }
  lastSavedLog = path;
  txtInfo->SetText(fmt::format("Saved the log, {} bytes, to {}", log.size(), path.string()));
}

void DebugClientScreen::ViewInspector(size_t position) {
  const auto found = inspectorTextContainer.find(position);
  // A position that the current menu does not have opens nothing.
  if (found == inspectorTextContainer.end()) return;
  ShowViewer(found->second.first, found->second.second);
}

void DebugClientScreen::ShowViewer(const std::string& title, const std::string& text) {
  textViewerPopup->Show(title, text);
}
