// The developer's desk screen for a game's debug menu: the game's address and a connect button, the game's tabs as
// large buttons, each tab's entries as controls that send their commands, the inspectors' latest values, a search
// over every entry, the game's log as it comes, a viewer for long values, and the game's whole log saved to a file.
// It is built in code on a canvas of its own, so that it needs no content of the game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debug/remote/debug_client.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class DebugClientTextViewerPopup;
class DebugDropdown;
class Image;
class Slider;
class Text;
class TextInput;

class DebugClientScreen : public Component {
 public:
  // The desk has no file dialog: a downloaded log takes its default name, "log_" and the time, in this folder.
  std::filesystem::path logFolder = ".";
  uint16_t port = 0;
  // For trying the screen without a game: once the menu is up, this text is shown as the game's inspector values.
  bool testMode = false;
  std::string inspectorData;

  // Makes the whole screen under its own object, with the address and the pairing code that its fields start with.
  void Build(const std::string& address, uint16_t serverPort, const std::string& pairingCode);
  // What the connect button does; false when nothing answers.
  bool Connect();
  void OpenTab(const std::string& tabName);
  // Shows only the entries whose names hold the text in any letter case, and marks the tabs that have one.
  void FilterContent(const std::string& text);
  // The text viewer with the latest name and value of the inspector at that position.
  void ViewInspector(size_t position);
  void DownloadLog();

  DebugClient& Client() { return *client; }
  const std::string& CurrentTab() const { return currentTab; }
  bool IsBuilt() const { return menuBuilt; }
  // Tab name to the colour of its button.
  std::map<std::string, Color> TabColours() const;
  // The entries of the current tab that are shown.
  std::vector<std::string> ShownEntries() const;
  const std::filesystem::path& LastSavedLog() const { return lastSavedLog; }

  void OnUpdate() override;

 private:
  struct Entry {
    std::string displayName;
    Ref<SceneObject> root;
  };
  struct Tab {
    Ref<SceneObject> root;
    Ref<Image> buttonImage;
    std::vector<Entry> entries;
  };
  struct InspectorView {
    Ref<Text> title, value;
    std::string shown = "-";
  };
  struct SliderView {
    Ref<Slider> slider;
    Ref<Text> label;
    float position = -1;
  };
  struct DropdownView {
    Ref<DebugDropdown> dropdown;
    int index = -1;
  };
  struct InputView {
    Ref<Text> shown;
    Ref<TextInput> field;
    std::string value = "-";
  };

  void BuildFrame(const std::string& address, const std::string& pairingCode);
  void GenerateUI();
  void AddTab(const DebugUITabData& data);
  Ref<SceneObject> AddEntry(Tab& tab, const DebugUIItemData& item, size_t& inspectorIndex);
  Ref<SceneObject> MakeInspector(const Ref<SceneObject>& parent, const std::string& name, size_t position);
  Ref<SceneObject> MakeSlider(const Ref<SceneObject>& parent, const std::string& name, const DebugUISliderData& data);
  Ref<SceneObject> MakeDropdown(const Ref<SceneObject>& parent, const std::string& name,
                                const DebugUIDropdownData& data);
  Ref<SceneObject> MakeInput(const Ref<SceneObject>& parent, const std::string& name, const DebugUIInputData& data);
  void RefreshTabs();
  void ShowValues();
  void ShowLog();
  void SaveLog(const std::string& log);
  void ShowViewer(const std::string& title, const std::string& content);

  std::unique_ptr<DebugClient> client = std::make_unique<DebugClient>();
  bool menuBuilt = false;
  int menusShown = 0;
  std::string currentTab;
  std::string filter;
  std::vector<std::string> tabOrder;
  std::map<std::string, Tab> tabs;
  std::vector<InspectorView> inspectors;
  std::map<std::string, SliderView> sliders;
  std::map<std::string, DropdownView> dropdowns;
  std::map<std::string, InputView> inputs;
  std::map<size_t, std::pair<std::string, std::string>> inspectorTextContainer;
  size_t logsShown = 0;
  std::vector<std::string> consoleLines;
  std::filesystem::path lastSavedLog;
  std::string lastMessage;

  Ref<SceneObject> root, containerTab, containerTabContent, containerTabConsole;
  Ref<DebugClientTextViewerPopup> textViewerPopup;
  Ref<TextInput> inputAddress, inputPairingCode, filterContent;
  Ref<SceneObject> searchRoot, btnSendMessage;
  Ref<Text> txtInfo, consoleText, viewerTitle, viewerContent;
};
