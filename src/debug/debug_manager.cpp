/*
 * Builds the developer menu on its own canvas and keeps the callbacks of its entries by name, so
 * that a remote client can trigger them as a tap would. Init comes first, because the Add methods
 * need the server object and the home list it makes; FinishInitialize comes after them, sorts the
 * home list and may start the server. Entries sit in tabs whose stored sizes drive the scroll
 * height, so a change of layout is followed by RefreshTab. DoUpdate then refreshes the value
 * labels, runs the queued remote commands and sends logs and values, while DrawOverlay rewrites
 * the status text.
 */
#include "debug/debug_manager.h"

#include <algorithm>
#include <set>

#include "debug/debug_console.h"
#include "debug/remote/debug_server.h"
#include "debug/widgets/debug_dropdown.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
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
#include "platform/connection/secrets.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

constexpr float kMenuFontSize = 14;
constexpr int kCanvasSortingOrder = 100;
constexpr Vec2 kReferenceResolution{600, 600};
constexpr Vec2 kShowButtonSize{80, 30};
constexpr Vec2 kShowButtonPosition{-170, 0};
constexpr Vec2 kNavigationButtonSize{50, 30};
constexpr float kScrollInsetSides = 20, kScrollInsetEnds = 50;
constexpr float kOverlayTop = 50;  // Screen pixels, below the status bar.
constexpr float kOverlayFontSize = 32, kDeviceInfoFontSize = 16;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr double kBytesPerMegabyte = 1048576;
const Color kBlack{0, 0, 0, 1};
const Color kOverlayOutline{0.1f, 0.06f, 0.1f, 0.9f};
constexpr float kOverlayOutlineWidth = 0.16f;
const Color kPanelColor{0, 0, 0, 0.2f};
const Color kInputBackground{1, 1, 1, 0.25f};
const Color kTrackColor{0.75f, 0.75f, 0.75f, 1};
const Color kFillColor{0.18f, 0.71f, 0.66f, 1};
const Color kPlaceholderColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr float kHandleWidth = 20;
constexpr const char* kLoopbackAddress = "127.0.0.1";
constexpr Vec2 kInputInsetMin{10, 6}, kInputInsetMax{-10, -7};

// The entry's name for sorting, search and tab switching: its object name after the kind word.
std::string EntryName(const Ref<SceneObject>& entry) {
  // "Button_Live Event" gives "Live Event". Only the first underscore cuts, so "Button_A_B" gives
  // "A_B", and a name without one is returned whole.
  const std::string& name = entry->name;
  const size_t underscore = name.find('_');
  return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

std::string Lower(std::string text) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold for bytes above 127.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

using DebugWidgets::MakeRect;
using DebugWidgets::MakeText;

}  // namespace

DebugManager::DebugManager() = default;
DebugManager::~DebugManager() = default;

// Must run before any Add method: AddSlider asks debugServer at once whether it can send, and new
// tabs put their button on the home list that BuildInterface makes. The server object made here
// does not listen yet; FinishInitialize decides that.
void DebugManager::Init(std::function<void(const std::string& path)> exportLogAction) {
  debugServer = std::make_unique<DebugServer>();
  debugServer->exportLogAction = std::move(exportLogAction);
  containerInfos.clear();
  inspectors.clear();
  searchableNames.clear();
  sortedHomeTabNames.clear();
  pinnedHomeTabNames.clear();
  debugUIDict.clear();
  buttonCallbacks.clear();
  inputButtons.clear();
  debugInspectorItemList.clear();
  currentTab = homeTabName;
  showDebug = true;
  deviceInfoStr = BuildDeviceInfo();
  BuildInterface();
  // Needs the objects that BuildInterface has just made. The menu starts closed, with only its
  // Show button left on the panel.
  Show(false);
}

std::string DebugManager::BuildDeviceInfo() const {
  // Read once in Init and kept as text, so the resolution shown is the one the screen had at that
  // moment.
  const Vec2 screen = Screen::Size();
  return fmt::format(" OS : {}\n RAM: {}MB\n RES: {}x{}", Device::OperatingSystem(), Device::MemoryMegabytes(),
                     static_cast<int>(screen.x), static_cast<int>(screen.y));
}

void DebugManager::BuildInterface() {
  const Ref<SceneObject> root = SceneObject::Create("DebugCanvas");
  root->layer = Layer::UI;
  root->AddComponent<CanvasScaler>()->referenceResolution = kReferenceResolution;
  canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kCanvasSortingOrder;

  overlayRt = MakeRect("Overlay", root, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  // The overlay sizes are meant in screen pixels and are converted to canvas units by the
  // reference height: on a screen 1200 pixels high, 32 becomes 32 * 600 / 1200 = 16 units.
  overlayText = MakeText(overlayRt, "", kOverlayFontSize * kReferenceResolution.y / Screen::Size().y,
                         Alignment::TopLeft, Color{});
  overlayText->Owner()->SetOffsets({10, 0}, {0, -kOverlayTop * kReferenceResolution.y / Screen::Size().y});
  deviceInfoText = MakeText(overlayRt, "", kDeviceInfoFontSize * kReferenceResolution.y / Screen::Size().y,
                            Alignment::BottomLeft, Color{});
  deviceInfoText->Owner()->SetOffsets({10, 10}, {0, 0});
  // White alone is lost over the bright scenes; a dark edge keeps it readable over any of them.
  for (const Ref<Text>& text : {overlayText, deviceInfoText}) {
    text->outlineColor = kOverlayOutline;
    text->outlineWidth = kOverlayOutlineWidth;
  }

  // Anchored to the right edge over the full height. Show moves this object between hidePos and
  // showPos, and everything below it moves along.
  debugPanelRt = MakeRect("DebugManager", root, {1, 0}, {1, 1}, {1, 0.5f}, {kPanelWidth, 0}, hidePos);
  rootRt = MakeRect("Root", debugPanelRt, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  rootRt->AddComponent<Image>()->color = kPanelColor;

  // A child of the panel and not of Root, because Show(false) deactivates Root and this button has
  // to remain to open the menu again.
  showButtonRt = MakeButton("Button_Show", "Show", debugPanelRt, Color{}, [this] { Show(true); });
  showButtonRt->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  showButtonRt->SetSizeDelta(kShowButtonSize);
  showButtonRt->SetAnchoredPosition(kShowButtonPosition);

  const auto corner = [this](const std::string& label, Vec2 anchor, Action action) {
    const Ref<SceneObject> button = MakeButton("Button_" + label, label, rootRt, Color{}, std::move(action));
    // Anchor and pivot are the same corner, so position zero lays the button flush inside it: {0,
    // 1} is the top left and {1, 0} the bottom right.
    button->SetAnchors(anchor, anchor);
    button->SetPivot(anchor);
    button->SetSizeDelta(kNavigationButtonSize);
    button->SetAnchoredPosition(Vec2(0));
  };
  corner("Home", {0, 1}, [this] { GoToHome(); });
  corner("X", {1, 1}, [this] { Show(false); });
  corner("<", {0, 0}, [this] { SwitchTab(false); });
  corner(">", {1, 0}, [this] { SwitchTab(true); });

  const Ref<SceneObject> label = MakeRect("TabText", rootRt, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {120, 30}, Vec2(0));
  tabText = MakeText(label, homeTabName, kMenuFontSize, Alignment::Center, Color{});

  const Ref<SceneObject> scroll = MakeRect("ScrollView", rootRt, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  // Leaves 50 units free at the top and bottom, where the corner buttons, 30 high, and the tab's
  // name sit.
  scroll->SetOffsets({kScrollInsetSides, kScrollInsetEnds}, {-kScrollInsetSides, -kScrollInsetEnds});
  scroll->AddComponent<Mask>();
  scroll->AddComponent<Image>()->color = Color{}.WithAlpha(0);  // Catches drags in the gaps between entries.
  // Hangs from the top edge with its pivot there, so a greater height extends it downwards and the
  // first entry stays in place. RefreshTab sets that height for each tab.
  container = MakeRect("Content", scroll, {0, 1}, {1, 1}, {0.5f, 1}, Vec2(0), Vec2(0));
  const auto scrolling = scroll->AddComponent<ScrollView>();
  scrolling->viewport = scroll;
  scrolling->content = container;
  scrolling->movementType = ScrollMovement::Clamped;

  // Made by hand and not through AddNewTab, which would try to put a button for it on the home
  // list that does not exist yet.
  const Ref<SceneObject> home = MakeRect(homeTabName, container, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kItemSize, Vec2(0));
  containerInfos[homeTabName] = ContainerInfo{homeTabName, Vec2(0), home, {}};
}

Ref<SceneObject> DebugManager::MakeButton(const std::string& objectName, const std::string& label,
                                          Ref<SceneObject> parent, Color color, Action onClick) {
  return DebugWidgets::MakeButton(objectName, label, std::move(parent), kItemSize, color, std::move(onClick));
}

void DebugManager::SetVersion(const std::string& version) { versionStr = version + " " + Device::OperatingSystem(); }

void DebugManager::AddNewTab(const std::string& tabName) {
  // A known name changes nothing, so the Add methods can call this every time. It also keeps the
  // home tab from getting a button to itself.
  if (containerInfos.contains(tabName)) return;
  const Ref<SceneObject> button =
      MakeButton("Button_" + tabName, tabName, containerInfos[homeTabName].root, Color{}, [this, tabName] {
        currentTab = tabName;
        RefreshTab();
      });
  AddToTab(homeTabName, button);
  // The root stays active here. The next RefreshTab leaves only the current tab's root showing.
  const Ref<SceneObject> root = MakeRect(tabName, container, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kItemSize, Vec2(0));
  containerInfos[tabName] = ContainerInfo{tabName, Vec2(0), root, {}};
}

// Places the entry below those already in the tab, which must exist. With two earlier entries of
// 30 and 60 and a padding of 5, the third lands at -(90 + 2 * 5) = -100. The entry's height must
// be final before this call, since later entries are placed by it.
void DebugManager::AddToTab(const std::string& tabName, const Ref<SceneObject>& entry) {
  ContainerInfo& tab = containerInfos.at(tabName);
  float height = 0;
  for (const auto& item : tab.items) height += item->Size().y;
  entry->SetParent(tab.root, false);
  entry->SetAnchoredPosition({0, -height - kPadding * static_cast<float>(tab.items.size())});
  tab.items.push_back(entry);
}

void DebugManager::Register(const std::string& tabName, DebugCommandType type, const std::string& name,
                            const std::string& val) {
  auto tab = std::ranges::find(debugUIDict, tabName, &decltype(debugUIDict)::value_type::first);
  // The first entry of a tab makes its record and later ones are appended, so a tab's entries
  // reach the remote client in the order they were added.
  if (tab == debugUIDict.end()) tab = debugUIDict.insert(debugUIDict.end(), {tabName, {}});
  tab->second.push_back({type, name, val});
}

void DebugManager::AddButton(const std::string& displayName, const std::string& callbackName, Action callback,
                             const std::string& tabName, bool searchable) {
  // The tab has to exist before the button is made, since its root is the button's parent.
  AddNewTab(tabName);
  AddToTab(tabName,
           MakeButton("Button_" + displayName, displayName, containerInfos.at(tabName).root, Color{}, callback));
  if (searchable) searchableNames[Lower(displayName)] = true;
  Register(tabName, DebugCommandType::Button, displayName, callbackName);
  // The screen button took a copy above, so the original can be moved here. try_emplace keeps the
  // first callback of a name: a second button with the same callbackName works on screen, but
  // RunButton still runs the first.
  buttonCallbacks.try_emplace(callbackName, std::move(callback));
}

void DebugManager::AddButtonOnHome(const std::string& displayName, const std::string& callbackName, Action callback,
                                   Color color, bool searchable) {
  // No AddNewTab is needed, as the home list exists since Init. This button acts directly and
  // opens no tab.
  AddToTab(homeTabName,
           MakeButton("Button_" + displayName, displayName, containerInfos.at(homeTabName).root, color, callback));
  if (searchable) searchableNames[Lower(displayName)] = true;
  // Registered under its own display name as the tab, not under the home tab, so the remote
  // catalogue files it like a tab of that name.
  Register(displayName, DebugCommandType::Button, displayName, callbackName);
  buttonCallbacks.try_emplace(callbackName, std::move(callback));
}

// The upper half names the value, the lower half is the track. The callback hears the initial value at once.
void DebugManager::AddSlider(const std::string& displayName, const std::string& callbackName,
                             std::function<void(float)> callback, float minValue, float maxValue, float initialValue,
                             const std::string& tabName) {
  AddNewTab(tabName);
  const Ref<SceneObject> entry =
      MakeRect(displayName, containerInfos.at(tabName).root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kDoubleItemSize, Vec2(0));
  entry->AddComponent<Image>()->color = Color{};
  const Ref<SceneObject> upper = MakeRect("Label", entry, {0, 0.5f}, {1, 1}, Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<Text> label = MakeText(upper, fmt::format("{}\n0", displayName), kMenuFontSize, Alignment::Center, kBlack);
  const Ref<SceneObject> lower = MakeRect("Slider", entry, {0, 0}, {1, 0.5f}, Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<SceneObject> track = MakeRect("Background", lower, {0, 0.25f}, {1, 0.75f}, Vec2(0.5f), {-20, 0}, Vec2(0));
  track->AddComponent<Image>()->color = kTrackColor;
  const Ref<SceneObject> fill = MakeRect("Fill", track, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  const Ref<Image> fillImage = fill->AddComponent<Image>();
  fillImage->color = kFillColor;
  fillImage->fillMethod = FillMethod::Horizontal;
  const Ref<SceneObject> handle =
      MakeRect("Handle", track, {0, -0.2f}, {0, 1.2f}, Vec2(0.5f), {kHandleWidth, 0}, Vec2(0));
  handle->AddComponent<Image>()->color = kBlack;
  const Ref<Slider> slider = lower->AddComponent<Slider>();
  slider->SetParts(fillImage, handle);
  const float range = maxValue - minValue;
  const auto changed = [this, displayName, callbackName, callback = std::move(callback), minValue, maxValue, range,
                        label](float position) {
    // The slider moves from 0 to 1 and the callback gets the value in its own range: from 0.5 to
    // 2.5, a position of 0.25 gives 0.5 + 2 * 0.25 = 1. Remote clients are sent the position, not
    // this value.
    const float value = minValue + range * position;
    callback(value);
    label->SetText(fmt::format("{}\n{:.2f}", displayName, value));
    if (debugServer->CanSend()) debugServer->SendSliderChange(callbackName, position, maxValue);
  };
  slider->onValueChanged.Add(entry.Get(), changed);
  // Equal limits would divide by zero, so the position is then 0 and the value minValue. Setting
  // it silently and calling changed by hand on the next line runs the callback even when the
  // slider already stood at that position.
  slider->SetValueWithoutNotify(range == 0 ? 0 : (initialValue - minValue) / range);
  changed(slider->Value());
  AddToTab(tabName, entry);
  Register(tabName, DebugCommandType::Slider, displayName,
           ToJson(DebugUISliderData{callbackName, minValue, maxValue, initialValue}));
  // Assignment lets a later slider of the same callback name replace the earlier one for remote
  // calls, whereas buttons keep the first.
  debugSliderDict[callbackName] = {entry, slider, maxValue};
}

// The caption shows the chosen option; a tap opens the list over the panel.
void DebugManager::AddDropdown(const std::string& displayName, const std::string& callbackName,
                               std::function<void(int)> callback, const std::vector<std::string>& options,
                               int initialIndex, const std::string& tabName) {
  AddNewTab(tabName);
  const Ref<SceneObject> entry = MakeRect("Dropdown_" + displayName, containerInfos.at(tabName).root, {0.5f, 1},
                                          {0.5f, 1}, {0.5f, 1}, kItemSize, Vec2(0));
  entry->AddComponent<Image>()->color = Color{};
  const Ref<DebugDropdown> dropdown = entry->AddComponent<DebugDropdown>();
  dropdown->Build(options, initialIndex, rootRt, kMenuFontSize);
  entry->AddComponent<Button>()->onClick.Add(entry.Get(), [dropdown] {
    if (dropdown->IsOpen())
      dropdown->Close();
    else
      dropdown->Open();
  });
  // Connected after Build, so making the entry does not run the callback. Unlike with a slider,
  // the caller's own state has to match initialIndex already. The callback is copied here because
  // the original is moved into the dictionary below.
  dropdown->onValueChanged.Add(entry.Get(), [this, callbackName, callback](int index) {
    callback(index);
    if (debugServer->CanSend()) debugServer->SendDropdownChange(callbackName, index);
  });
  AddToTab(tabName, entry);
  Register(tabName, DebugCommandType::Dropdown, displayName,
           ToJson(DebugUIDropdownData{callbackName, options, initialIndex}));
  debugDropdownDict[callbackName] = {entry, dropdown, std::move(callback)};
}

void DebugManager::AddInspector(const std::string& displayName, const std::string& getterName, Getter getter,
                                const std::string& tabName) {
  AddNewTab(tabName);
  const Ref<SceneObject> entry = MakeRect("Inspector_" + displayName, containerInfos.at(tabName).root, {0.5f, 1},
                                          {0.5f, 1}, {0.5f, 1}, kItemSize, Vec2(0));
  entry->AddComponent<Image>()->color = Color{};
  // The getter runs already at this point, to measure the entry, so whatever it reads must exist
  // when the tab is built.
  const Ref<Text> text = MakeText(entry, getter(), kMenuFontSize, Alignment::Center, kBlack);
  // Done before AddToTab, because the entries that follow are placed by this height.
  entry->SetSizeDelta({kItemSize.x, text->PreferredHeight() + kPadding});
  AddToTab(tabName, entry);
  inspectors.push_back({text, getter, displayName, getterName, tabName});
  Register(tabName, DebugCommandType::Label, displayName, getterName);
  // The "-" stands for a value not fetched yet. DoUpdate fills in the real one in the server's
  // copy of this list before sending it.
  debugInspectorItemList.push_back({displayName, "-", std::move(getter)});
}

// With allowEmpty false, "" becomes "0", so a numeric callback gets something it can read. Any
// other text passes unchanged, and with allowEmpty true "" stays "".
std::string DebugManager::EditedText(const std::string& text, bool allowEmpty) {
  return text.empty() && !allowEmpty ? "0" : text;
}

Ref<TextInput> DebugManager::MakeInputField(const Ref<SceneObject>& entry, DebugInputType inputType, bool allowEmpty,
                                            std::function<void(const std::string&)> finishEditCallback,
                                            const std::string& callbackName) {
  // Takes the height of one item at the top of the entry. In the double-height entry of
  // AddInputButton this leaves the lower half for the button.
  const Ref<SceneObject> area = MakeRect("Field", entry, {0, 1}, {1, 1}, {0.5f, 1}, {0, kItemSize.y}, Vec2(0));
  area->AddComponent<Image>()->color = kInputBackground;
  const Ref<SceneObject> field = MakeRect("Text Area", area, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  field->SetOffsets(kInputInsetMin, kInputInsetMax);
  field->SetActive(false);  // Enabled once its labels are given.
  const Ref<Text> placeholder = MakeText(field, "Enter text...", kMenuFontSize, Alignment::Left, kPlaceholderColor);
  placeholder->Owner()->name = "Placeholder";
  const Ref<Text> value = MakeText(field, "", kMenuFontSize, Alignment::Left, kBlack);
  // Typed markup has to show as the characters typed, and with wrapping off the value stays on one
  // line.
  value->SetRichText(false);
  value->SetWrap(false);
  const Ref<TextInput> input = field->AddComponent<TextInput>();
  // Kinds other than these three fall back to the standard content, which is also what free text
  // uses.
  input->contentType = inputType == DebugInputType::IntegerNumber   ? InputContent::Integer
                       : inputType == DebugInputType::DecimalNumber ? InputContent::Decimal
                       : inputType == DebugInputType::Alphanumeric  ? InputContent::Alphanumeric
                                                                    : InputContent::Standard;
  input->SetLabels(value, placeholder);
  field->SetActive(true);
  // The whole area takes the tap that starts an edit.
  area->AddComponent<Button>()->onClick.Add(area.Get(), [input] { input->Activate(); });
  // Runs when an edit ends: an empty text is replaced if the entry asks for it, the callback gets
  // the result, and a client gets the same text. An entry with an empty callback name is not
  // reported.
  input->onEndEdit.Add(field.Get(),
                       [this, allowEmpty, callbackName, callback = finishEditCallback](const std::string& typed) {
                         const std::string text = EditedText(typed, allowEmpty);
                         callback(text);
                         if (debugServer->CanSend() && !callbackName.empty())
                           debugServer->SendInputChange(callbackName, text);
                       });
  return input;
}

void DebugManager::AddInput(const std::string& displayName, const std::string& callbackName,
                            std::function<void(const std::string&)> finishEditCallback,
                            const std::string& displayCallbackName, Getter displayCallback, DebugInputType inputType,
                            const std::string& tabName, bool allowEmpty) {
  AddNewTab(tabName);
  const Ref<SceneObject> entry = MakeRect("InputField_" + displayName, containerInfos.at(tabName).root, {0.5f, 1},
                                          {0.5f, 1}, {0.5f, 1}, kItemSize, Vec2(0));
  // The field is kept by tab and display name for EndLocalInput, while the callback is kept by
  // callbackName for RunInput. It is passed as a copy here because the next statements move the
  // original.
  inputFields[{tabName, displayName}] = MakeInputField(entry, inputType, allowEmpty, finishEditCallback, callbackName);
  AddToTab(tabName, entry);
  inputCallbacks.try_emplace(callbackName, std::move(finishEditCallback));
  // Added right after the field, so the label with the current value lies directly under it.
  AddInspector(displayName, displayCallbackName, std::move(displayCallback), tabName);
  const DebugUIDataParseType parse = inputType == DebugInputType::IntegerNumber   ? DebugUIDataParseType::Integer
                                     : inputType == DebugInputType::DecimalNumber ? DebugUIDataParseType::Float
                                                                                  : DebugUIDataParseType::String;
  Register(tabName, DebugCommandType::Input, displayName,
           ToJson(DebugUIInputData{callbackName, displayCallbackName, parse}));
}

void DebugManager::AddInputButton(const std::string& displayName,
                                  std::function<void(const std::string&)> finishEditCallback, Action buttonCallback,
                                  DebugInputType inputType, const std::string& tabName, bool allowEmpty) {
  AddNewTab(tabName);
  const Ref<SceneObject> entry = MakeRect("InputField_" + displayName, containerInfos.at(tabName).root, {0.5f, 1},
                                          {0.5f, 1}, {0.5f, 1}, kDoubleItemSize, Vec2(0));
  // The empty callback name keeps edits of this field from being sent. The entry is not registered
  // either; it is reached through InputButtons, EndLocalInput and PressInputButton.
  inputFields[{tabName, displayName}] = MakeInputField(entry, inputType, allowEmpty, std::move(finishEditCallback), "");
  // Copied before the move into the button below, so that PressInputButton can run the same
  // action.
  inputButtons[{tabName, displayName}] = buttonCallback;
  const Ref<SceneObject> button =
      MakeButton("Button_" + displayName, displayName, entry, Color{}, std::move(buttonCallback));
  // Stretches over the bottom of the double-height entry, one item high, under the input field.
  button->SetAnchors({0, 0}, {1, 0});
  button->SetPivot({0.5f, 0});
  button->SetSizeDelta({0, kItemSize.y});
  AddToTab(tabName, entry);
}

// Only notes the name. SortHomeTab applies the pins in the order of these calls and skips one that
// has no entry.
void DebugManager::PinOnTop(const std::string& name) { pinnedHomeTabNames.push_back(name); }

// Replaces the server's catalogue with a copy of what is registered now, so it can be called again
// after more entries are added. The inspectors are copied too, and DoUpdate sends values only for
// those in the copy.
void DebugManager::GenerateDebugUIData() {
  debugServer->uiInitData.debugTabs.clear();
  for (const auto& [tabName, items] : debugUIDict) debugServer->uiInitData.debugTabs.push_back({tabName, items});
  debugServer->inspectorData.inspectorList = debugInspectorItemList;
}

const DebugUIInitData& DebugManager::UIData() const { return debugServer->uiInitData; }

// True means that the name was known and the callback has run; it says nothing about what the
// callback achieved.
bool DebugManager::RunButton(const std::string& callbackName) {
  const auto found = buttonCallbacks.find(callbackName);
  if (found == buttonCallbacks.end()) return false;
  found->second();
  return true;
}

bool DebugManager::SetLocalSliderValue(const std::string& callbackName, float position) {
  const auto found = debugSliderDict.find(callbackName);
  // The position is a share of the range from 0 to 1, not a value. NaN is refused before the clamp
  // because its comparisons are false and it would pass through unchanged; a finite 1.4 becomes 1.
  if (found == debugSliderDict.end() || !std::isfinite(position)) return false;
  found->second.slider->SetValue(std::clamp(position, 0.0f, 1.0f));
  return true;
}

bool DebugManager::RunDropdown(const std::string& callbackName, int index) {
  const auto found = debugDropdownDict.find(callbackName);
  if (found == debugDropdownDict.end() || index < 0 || index >= found->second.dropdown->OptionCount()) return false;
  // Choosing the current option again still runs its action, through the stored callback. A
  // different index goes through the dropdown, so the caption changes with it.
  if (index == found->second.dropdown->Value())
    found->second.callback(index);
  else
    found->second.dropdown->SetValue(index);
  return true;
}

bool DebugManager::SetLocalDropdownValue(const std::string& callbackName, int index) {
  const auto found = debugDropdownDict.find(callbackName);
  if (found == debugDropdownDict.end()) return false;
  found->second.dropdown->SetValue(index);
  return true;
}

// Calls the input's callback directly and leaves the text in the field on screen as it was. The
// label under the field shows the new value, since it asks its getter.
bool DebugManager::RunInput(const std::string& callbackName, const std::string& text) {
  const auto found = inputCallbacks.find(callbackName);
  if (found == inputCallbacks.end()) return false;
  found->second(text);
  return true;
}

bool DebugManager::EndLocalInput(const std::string& tabName, const std::string& displayName, const std::string& text) {
  const auto found = inputFields.find({tabName, displayName});
  if (found == inputFields.end()) return false;
  found->second->SetText(text);
  // Raises the same event as the end of typing, so the text passes through EditedText and is
  // reported to a connected client, unlike with RunInput.
  found->second->onEndEdit(std::string(text));
  return true;
}

bool DebugManager::PressInputButton(const std::string& tabName, const std::string& displayName) {
  const auto found = inputButtons.find({tabName, displayName});
  if (found == inputButtons.end()) return false;
  found->second();
  return true;
}

// Calls the getter now and does not use the text on screen. The empty optional tells an unknown
// name from a getter that returns an empty string. With equal names the first one added answers.
std::optional<std::string> DebugManager::Inspect(const std::string& getterName) const {
  const auto found = std::ranges::find(inspectors, getterName, &DebugInspector::getterName);
  if (found == inspectors.end()) return std::nullopt;
  return found->callback();
}

// Each pair is a tab and a display name, in the form that PressInputButton and EndLocalInput take.
std::vector<std::pair<std::string, std::string>> DebugManager::InputButtons() const {
  std::vector<std::pair<std::string, std::string>> names;
  for (const auto& [name, callback] : inputButtons) names.push_back(name);
  return names;
}

// Pinned tabs first in pin order, then the rest by name; a stable sort keeps equal names as they were.
void DebugManager::SortHomeTab() {
  ContainerInfo& home = containerInfos.at(homeTabName);
  // A copy, because the tab's own list is emptied below and filled again in the new order.
  std::vector<Ref<SceneObject>> entries = home.items;
  size_t position = 0;
  for (const std::string& pinned : pinnedHomeTabNames) {
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return EntryName(entry) == pinned; });
    if (found == entries.end()) continue;
    // Swaps the pinned entry into the next free place at the front. With entries A, B, C and pins
    // B, X, C: B goes first, X has no entry and is skipped, C goes second, and only A is left for
    // the sort.
    std::iter_swap(entries.begin() + static_cast<std::ptrdiff_t>(position), found);
    ++position;
  }
  // From the last pin placed, not the number of pins: a pin without its tab would leave an entry out of the sort.
  std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(position), entries.end(),
                   [](const auto& a, const auto& b) { return Lower(EntryName(a)) < Lower(EntryName(b)); });
  // AddToTab places an entry below those in the list, so the list must be empty for the positions
  // to start from the top. The names are rebuilt in step with the items, as SwitchTab uses one
  // index for both.
  home.items.clear();
  sortedHomeTabNames.clear();
  for (const auto& entry : entries) {
    AddToTab(homeTabName, entry);
    sortedHomeTabNames.push_back(EntryName(entry));
  }
}

// Whoever reaches the server can run cheats, wipe the save and read the log, so it listens only when a developer's
// settings ask for it, on this machine alone unless they name another of its addresses, and serves only a client that
// gives the code made for this start, which the overlay shows and a file of the data folder, private to its owner,
// keeps for the desk's tool to read.
void DebugManager::FinishInitialize(DebugConsole* debugConsole, DebugHandler* debugHandlerInstance,
                                    bool internetAvailable) {
  // The menu is sorted and laid out whether or not the server is started, so it works on the
  // device without a connection.
  SortHomeTab();
  Refresh(false);
  ipStr = "NO INTERNET";
  // An empty code leaves the PAIR line out of the overlay, so a code from an earlier call is not
  // shown when this one returns early.
  pairingCode.clear();
  if (!internetAvailable || !Settings::Find("debug.remoteServer").AsBool(false)) return;
  ipStr = Settings::Text("debug.remoteAddress");
  if (ipStr.empty()) ipStr = kLoopbackAddress;
  const int64_t port = Settings::Find("debug.remotePort").AsInteger(DebugServer::kPort);
  pairingCode = NewSecret();
  // Written before the server starts, so the file is there when the first client can connect. A
  // failed write is only logged, since the overlay shows the code as well.
  if (!DebugServer::KeepPairingCode(Platform::DataFolder(), pairingCode))
    Log::Warning("The debug server's pairing code could not be written to {}", DebugServer::kPairingCodeFileName);
  // The port is limited before it is narrowed to 16 bits: 70000 becomes 65535, where the cast
  // alone would wrap it to 4464, and a negative number becomes 0.
  debugServer->Init(this, debugConsole, ipStr, pairingCode, static_cast<uint16_t>(std::clamp<int64_t>(port, 0, 65535)));
  if (debugServer->IsListening())
    Log::Info("The debug server listens on {}:{}; its pairing code is in {} of the data folder", ipStr,
              debugServer->Port(), DebugServer::kPairingCodeFileName);
}

// Works out the height of each tab from its entries and a padding for each: three entries of 30
// with a padding of 5 give 105. With false it also returns to the home tab.
void DebugManager::Refresh(bool shouldRefreshTab) {
  for (auto& [name, tab] : containerInfos) {
    float height = 0;
    for (const auto& item : tab.items) height += item->Size().y + kPadding;
    tab.size = {container->Size().x, height};
  }
  if (!shouldRefreshTab) currentTab = homeTabName;
  RefreshTab();
}

void DebugManager::RefreshTab() {
  const auto current = containerInfos.find(currentTab);
  // A name with no tab hides all of them, and the content then gets a height of 0.
  for (auto& [name, tab] : containerInfos) tab.root->SetActive(name == currentTab);
  tabText->SetText(currentTab);
  // The width of 0 is relative to the anchors, which already stretch the content across the view.
  // The height sets how far the list scrolls.
  container->SetSizeDelta({0, current == containerInfos.end() ? 0 : current->second.size.y});
}

void DebugManager::FilterButtonInTab(const std::string& searchKey, const std::string& tabName) {
  const std::string key = Lower(searchKey);
  ContainerInfo& tab = containerInfos.at(tabName);
  for (const auto& entry : tab.items) {
    const std::string name = Lower(EntryName(entry));
    // An empty key is found in every name and so brings the hidden entries back. Entries not
    // registered as searchable keep the state they have.
    if (searchableNames.contains(name)) entry->SetActive(name.find(key) != std::string::npos);
  }
  // Must come before RefreshTab, which takes the scroll height from the size computed here.
  LayOutTab(tab);
  RefreshTab();
}

// The shown entries one under another, the padding above each.
void DebugManager::LayOutTab(ContainerInfo& tab) {
  // Hidden entries take no room. With shown entries of 30 and 60 and a padding of 5, the first
  // lies at -5, the second at -(30 + 10) = -40, and the tab is 90 + 10 = 100 high.
  float height = 0;
  int shown = 0;
  for (const auto& entry : tab.items) {
    if (!entry->ActiveSelf()) continue;
    ++shown;
    entry->SetAnchoredPosition({0, -height - kPadding * static_cast<float>(shown)});
    height += entry->Size().y;
  }
  tab.size = {container->Size().x, height + kPadding * static_cast<float>(shown)};
}

void DebugManager::SwitchTab(bool isNext) {
  const auto& items = containerInfos.at(homeTabName).items;
  const int m = static_cast<int>(items.size());
  // Steps only when the sorted names match the home entries in number, which holds after
  // SortHomeTab. Otherwise the current tab is just shown again.
  if (m > 1 && static_cast<int>(sortedHomeTabNames.size()) == m) {
    int p = -1;
    for (int i = 0; i < m && p < 0; ++i)
      if (items[static_cast<size_t>(i)]->name.find(currentTab) != std::string::npos) p = i;
    // Both directions wrap round. Of five tabs, next from index 4 gives 5 % 5 = 0, and previous
    // from index 0 gives (0 + 4) % 5 = 4. Adding m - 1 avoids the negative remainder that
    // subtracting 1 would give at index 0.
    currentTab = sortedHomeTabNames[static_cast<size_t>(isNext ? (p + 1) % m : (p + m - 1) % m)];
  }
  RefreshTab();
}

void DebugManager::Show(bool val) {
  isShow = val;
  debugPanelRt->SetAnchoredPosition(val ? showPos : hidePos);
  // DoUpdate looks at this object's state too, so a closed menu does not run its inspectors'
  // getters for the screen.
  rootRt->SetActive(val);
  showButtonRt->SetActive(!val);
}

// Changes the tab but does not open a closed menu.
void DebugManager::OpenTab(const std::string& tabName) {
  currentTab = tabName;
  RefreshTab();
}

void DebugManager::GoToHome() {
  currentTab = homeTabName;
  RefreshTab();
}

// Hides the whole canvas, the overlay and the Show button included. DoUpdate does not look at this
// state, so remote commands still run while the menu is hidden.
void DebugManager::ToggleDebug() {
  showDebug = !showDebug;
  canvas->Owner()->SetActive(!canvas->Owner()->ActiveSelf());
}

// A value that grows past its entry, such as the bundle check's list of files, makes its entry taller and moves the
// entries below it down, so that it covers none of them.
void DebugManager::ShowInspectors() {
  // A set, so that a tab is laid out once however many of its entries changed height. Tabs whose
  // entries became shorter are in it as well.
  std::set<std::string> grown;
  for (const auto& inspector : inspectors) {
    // Runs for the inspectors of all tabs, not just the current one, on each update while the menu
    // is open, so a getter has to be cheap.
    const std::string text = fmt::format("[{}]\n{}", inspector.displayName, inspector.callback());
    // Unchanged text stops here, which spares measuring and layout on most updates.
    if (text == inspector.inspectorText->GetText()) continue;
    inspector.inspectorText->SetText(text);
    const Ref<SceneObject> entry = inspector.inspectorText->Owner()->Parent();
    const float height = inspector.inspectorText->PreferredHeight() + kPadding;
    // A difference below one unit is ignored, so that small variations in measured height do not
    // move the entries.
    if (std::abs(entry->Size().y - height) < 1) continue;
    entry->SetSizeDelta({entry->Size().x, height});
    grown.insert(inspector.tabName);
  }
  for (const std::string& tabName : grown) LayOutTab(containerInfos.at(tabName));
  // The current tab may be among those resized, and its new size has to reach the scroll content.
  if (!grown.empty()) RefreshTab();
}

void DebugManager::DoUpdate() {
  if (rootRt && rootRt->ActiveSelf()) ShowInspectors();
  // Moves a tenth of the way to the latest frame time, so the overlay's figures do not flicker:
  // from 10 ms, one frame of 20 ms gives 11 ms.
  deltaTime += (Frame::RealDeltaTime() - deltaTime) * kFrameTimeSmoothing;
  if (debugServer && debugServer->IsInitialized()) {
    while (const auto command = debugServer->TakePendingCommand()) command();
    // Follows the commands, which run here in the game's update until none is left, so that what
    // they log can go out in the same pass.
    debugServer->SendNewLogs();
  }
  if (debugServer && debugServer->CanSend() && !debugInspectorItemList.empty()) {
    sendMessageTimer += Frame::DeltaTime();
    if (sendMessageTimer >= 1) {
      // Subtracting instead of resetting keeps the remainder: 1.05 leaves 0.05, so the sends stay
      // one second apart on average.
      sendMessageTimer -= 1;
      // Fills the server's copy, which GenerateDebugUIData made, just before it is sent. These
      // getters run whether or not the menu is open.
      for (auto& item : debugServer->inspectorData.inspectorList) item.inspectorValue = item.inspectorGetterFunc();
      debugServer->SendInspectorData();
    }
  }
}

// The engine draws no immediate-mode pass, so the overlay is a label on the menu's canvas, rewritten each pass and
// hidden whenever the pass would draw nothing.
void DebugManager::DrawOverlay() {
  if (!overlayRt) return;
  // A time scale of zero, when game time stands still, hides the overlay too.
  const bool drawn = Frame::TimeScale() != 0 && showDebug;
  overlayRt->SetActive(drawn);
  if (!drawn) return;
  // The lower limit keeps 1 / frameTime finite before a frame has been measured. A frame time of
  // 0.0167 s reads as 16.7 ms and 60 fps.
  const float frameTime = std::max(deltaTime, 1e-6f);
  overlayText->SetText(
      fmt::format("Ver:{} \n{:.1f} ms ({:.0f} fps)\nIP {}{}\nMEM ALLOC: {} MB", versionStr, frameTime * 1000,
                  1 / frameTime, ipStr, pairingCode.empty() ? std::string() : "\nPAIR " + pairingCode,
                  static_cast<long long>(static_cast<double>(Host::AllocatedBytes()) / kBytesPerMegabyte)));
  deviceInfoText->Owner()->SetActive(showDeviceInfo);
  if (showDeviceInfo) deviceInfoText->SetText(deviceInfoStr);
}

// Gives the text only while the overlay is active, and an empty string before the interface is
// built or while the overlay is hidden.
std::string DebugManager::OverlayText() const {
  return overlayRt && overlayRt->ActiveSelf() ? overlayText->GetText() : std::string();
}

void DebugManager::Shutdown() {
  // Stops the server but keeps the object, because the callbacks of sliders, dropdowns and inputs
  // use debugServer without a null test.
  if (debugServer) debugServer->Shutdown();
}
