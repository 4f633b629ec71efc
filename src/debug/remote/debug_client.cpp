/*
 * Holds a local copy of the game's debug menu and drives that menu over a TCP link. A reading
 * thread cuts the incoming bytes into messages and queues them; Update then takes the queue and
 * applies each message to the copy on its caller's thread. The mutex guards the queue alone, so
 * the copy must be used from the thread that calls Update. Commands go the other way as framed
 * JSON, and those for sliders, dropdowns and inputs do nothing until a menu has listed their
 * callback name. The last functions turn messages into text for a person to read.
 */
#include "debug/remote/debug_client.h"

#include <fmt/ranges.h>

#include <sstream>

#include "debug/remote/debug_message_framer.h"
#include "debug/remote/debug_server.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/net/tcp_link.h"

namespace {

constexpr int kIndentWidth = 4;

std::string Lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for a negative value, which a
  // plain char above 127 can be.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string PositionText(float position) {
  std::ostringstream out;
  // The classic locale keeps the decimal separator a point on every machine, so 0.5 never goes out
  // as "0,5". The stream's default precision gives six significant digits: a third becomes
  // "0.333333".
  out.imbue(std::locale::classic());
  out << position;
  return out.str();
}

template <class Record>
std::optional<Record> ReadRecord(const std::string& json) {
  return FromJson<Record>(json);
}

}  // namespace

DebugClient::DebugClient() = default;

// Destroying a std::thread that is still joinable ends the program, so the reader is joined here
// first.
DebugClient::~DebugClient() { Disconnect(); }

// True means that the link opened and the pairing code was written, not that the game accepted the
// code. An earlier link is closed first, which also frees the thread member for a new reader.
bool DebugClient::Connect(const std::string& address, uint16_t port, const std::string& pairingCode) {
  Disconnect();
  connection = TcpConnection::Connect(address, port);
  if (!connection) return false;
  connection->WriteAll(DebugMessageFramer::Frame(ToJson(DebugPairing{pairingCode})));
  thread = std::thread([this] { Read(); });
  return true;
}

// The connection object stays after the link drops, until Disconnect runs, so its existence alone
// is not enough.
bool DebugClient::IsConnected() const { return connection && connection->IsOpen(); }

// The order matters: closing ends the link that the reader waits on, the join waits for its loop
// to finish, and only then is the connection freed, since Read still uses the pointer up to its
// last line. Calling it without a link does nothing.
void DebugClient::Disconnect() {
  if (connection) connection->Close();
  if (thread.joinable()) thread.join();
  connection.reset();
}

// Runs on the reading thread until a read returns nothing. One read may hold part of a message or
// several, so the framer keeps the remainder between reads.
void DebugClient::Read() {
  DebugMessageFramer framer;
  for (std::string bytes; !(bytes = connection->ReadSome(DebugServer::kReadBytes)).empty();) {
    framer.Append(bytes);
    const std::lock_guard lock(mutex);
    while (framer.HasMessage()) {
      pending.push_back(framer.TakeMessage());
      // At the debug level, which a game's console leaves out: a game in the same process would send it back.
      Log::Debug("CLIENT message received as: {}", pending.back());
    }
  }
  connection->Close();
}

// The queue is swapped out under the lock and handled after it is released, so slow handling or
// the full log callback does not hold up the reader. Messages keep their order of arrival.
void DebugClient::Update() {
  std::deque<std::string> messages;
  {
    const std::lock_guard lock(mutex);
    messages.swap(pending);
  }
  for (const std::string& message : messages) HandleMessage(message);
}

// A message whose wrapper cannot be read is dropped whole. If only the inner record is unreadable,
// that case changes nothing, but the message still becomes the last one.
void DebugClient::HandleMessage(const std::string& message) {
  const auto wrapper = ReadRecord<DebugUIDataWrapper>(message);
  if (!wrapper) return;
  switch (wrapper->type) {
    case DebugUIDataWrapperType::UI: BuildMenu(wrapper->data); break;
    case DebugUIDataWrapperType::Inspector:
      if (const auto data = ReadRecord<DebugInspectorData>(wrapper->data)) {
        // A game that sends more values than it listed inspectors is ignored past the last one.
        const size_t count = std::min(data->inspectorList.size(), inspectors.size());
        // Values are matched to inspectors by place, not by name, so they rely on the order in
        // which BuildMenu met the labels.
        for (size_t i = 0; i < count; ++i)
          inspectors[i] = {data->inspectorList[i].inspectorName, data->inspectorList[i].inspectorValue};
      }
      break;
    case DebugUIDataWrapperType::Log:
      if (const auto entry = ReadRecord<DebugLogEntry>(wrapper->data)) logs.push_back(*entry);
      break;
    case DebugUIDataWrapperType::FullLog:
      if (onFullLog) onFullLog(wrapper->data);
      break;
    case DebugUIDataWrapperType::SliderValChange:
      if (const auto change = ReadRecord<DebugSliderValChange>(wrapper->data))
        if (const auto found = sliders.find(change->sliderName); found != sliders.end())
          found->second.position = std::clamp(change->sliderValue, 0.0f, 1.0f);
      break;
    case DebugUIDataWrapperType::DropdownValChange:
      if (const auto change = ReadRecord<DebugDropdownValChange>(wrapper->data))
        if (const auto found = dropdowns.find(change->dropdownName); found != dropdowns.end()) {
          const int count = static_cast<int>(found->second.data.options.size());
          // An index outside the options is ignored and the earlier choice stays.
          if (change->dropdownValue >= 0 && change->dropdownValue < count) found->second.index = change->dropdownValue;
        }
      break;
    case DebugUIDataWrapperType::InputValChange:
      if (const auto change = ReadRecord<DebugInputValChange>(wrapper->data))
        if (const auto found = inputs.find(change->inputCallbackName); found != inputs.end())
          found->second.shown = change->inputValue;
      break;
  }
  lastMessage = message;
}

// Every entry by its kind; each slider's place goes back to the game once, as the screen's sliders report theirs.
void DebugClient::BuildMenu(const std::string& data) {
  const auto init = ReadRecord<DebugUIInitData>(data);
  if (init) {
    tabs = init->debugTabs;
    // The old entries go before the new menu is read in, so none outlives it. The logs are not
    // cleared: the lines of a later menu are added after those already held.
    inspectors.clear();
    sliders.clear();
    dropdowns.clear();
    inputs.clear();
    for (const DebugUITabData& tab : tabs)
      for (const DebugUIItemData& item : tab.debugItems) {
        switch (item.itemType) {
          case DebugCommandType::Label: inspectors.push_back({item.itemName}); break;
          case DebugCommandType::Slider:
            if (const auto slider = ReadRecord<DebugUISliderData>(item.itemVal)) {
              const float range = slider->maxVal - slider->minVal;
              // Sliders are kept as a place from 0 to 1. With a minimum of 10, a maximum of 20 and
              // an initial value of 15, the place is 5 / 10 = 0.5. An empty range gives 0 instead
              // of a division by zero.
              const float position = range == 0 ? 0 : (slider->initialVal - slider->minVal) / range;
              sliders[slider->callbackName] = {item.itemName, *slider, std::clamp(position, 0.0f, 1.0f)};
            }
            break;
          case DebugCommandType::Dropdown:
            if (const auto dropdown = ReadRecord<DebugUIDropdownData>(item.itemVal)) {
              // With no options this is 0 rather than -1, because std::clamp needs its lower bound
              // to be no greater than its upper.
              const int last = std::max(static_cast<int>(dropdown->options.size()) - 1, 0);
              dropdowns[dropdown->callbackName] = {item.itemName, *dropdown,
                                                   std::clamp(dropdown->initialIndex, 0, last)};
            }
            break;
          case DebugCommandType::Input:
            if (const auto input = ReadRecord<DebugUIInputData>(item.itemVal))
              inputs[input->editCallbackName] = {item.itemName, *input};
            break;
          default: break;
        }
      }
    logs.insert(logs.end(), init->logs.begin(), init->logs.end());
    // MoveSlider changes the map's existing entries without adding or removing any, so this loop
    // over the same map stays valid.
    for (const auto& [name, slider] : sliders) MoveSlider(name, slider.position);
  }
  uiReady = true;
  ++menusReceived;
}

// Without an open link the command is dropped silently. Callers have by then updated their local
// copy, which keeps the new value.
void DebugClient::Send(const DebugCommand& command) {
  if (IsConnected()) connection->WriteAll(DebugMessageFramer::Frame(ToJson(command)));
}

void DebugClient::PressButton(const std::string& callbackName) {
  Send({.type = DebugCommandType::Button, .parseType = DebugUIDataParseType::None, .data = callbackName});
}

void DebugClient::MoveSlider(const std::string& callbackName, float position) {
  const auto found = sliders.find(callbackName);
  if (found == sliders.end()) return;
  found->second.position = std::clamp(position, 0.0f, 1.0f);
  Send({.type = DebugCommandType::Slider,
        .parseType = DebugUIDataParseType::Float,
        .data = callbackName,
        .data2 = PositionText(found->second.position)});
}

// The index is checked against the options of the last menu, so a bad one is neither stored nor
// sent.
void DebugClient::ChooseOption(const std::string& callbackName, int index) {
  const auto found = dropdowns.find(callbackName);
  if (found == dropdowns.end() || index < 0 || index >= static_cast<int>(found->second.data.options.size())) return;
  found->second.index = index;
  Send({.type = DebugCommandType::Dropdown,
        .parseType = DebugUIDataParseType::Integer,
        .data = callbackName,
        .data2 = std::to_string(index)});
}

// An empty text is shown as "-" and is not sent, so the game keeps its value.
void DebugClient::SubmitInput(const std::string& callbackName, const std::string& text) {
  const auto found = inputs.find(callbackName);
  if (found == inputs.end()) return;
  found->second.shown = text.empty() ? "-" : text;
  if (text.empty()) return;
  Send({.type = DebugCommandType::Input,
        .parseType = found->second.data.inputType,
        .data = callbackName,
        .data2 = text});
}

void DebugClient::DownloadLog() { Send({.type = DebugCommandType::DownloadLog}); }

// Finds entries whose name contains the text, in either case, grouped by tab. A tab without a
// match gets no key, and an empty text matches every entry.
std::map<std::string, std::vector<std::string>> DebugClient::FilterContent(const std::string& text) const {
  const std::string key = Lower(text);
  std::map<std::string, std::vector<std::string>> found;
  for (const DebugUITabData& tab : tabs)
    for (const DebugUIItemData& item : tab.debugItems)
      if (Lower(item.itemName).find(key) != std::string::npos) found[tab.tabName].push_back(item.itemName);
  return found;
}

std::string DebugClient::ReadableMessage(const std::string& message) {
  const auto wrapper = ReadRecord<DebugUIDataWrapper>(message);
  if (!wrapper) return message;
  const std::string& data = wrapper->data;
  // The raw data is the fallback when the inner record cannot be read.
  std::string text = data;
  switch (wrapper->type) {
    case DebugUIDataWrapperType::UI:
      if (const auto init = ReadRecord<DebugUIInitData>(data)) {
        size_t entries = 0;
        for (const DebugUITabData& tab : init->debugTabs) entries += tab.debugItems.size();
        text = fmt::format("the menu, {} tabs of {} entries, and {} log lines", init->debugTabs.size(), entries,
                           init->logs.size());
      }
      break;
    case DebugUIDataWrapperType::Inspector:
      if (const auto values = ReadRecord<DebugInspectorData>(data)) {
        std::vector<std::string> shown;
        for (const DebugInspectorItemData& item : values->inspectorList)
          shown.push_back(item.inspectorName + " = " + item.inspectorValue);
        text = fmt::format("{}", fmt::join(shown, ", "));
      }
      break;
    case DebugUIDataWrapperType::Log:
      if (const auto entry = ReadRecord<DebugLogEntry>(data)) text = entry->firstLineOfLogMessage;
      break;
    case DebugUIDataWrapperType::FullLog: text = fmt::format("the whole log, {} bytes", data.size()); break;
    case DebugUIDataWrapperType::SliderValChange:
      if (const auto change = ReadRecord<DebugSliderValChange>(data))
        text = fmt::format("{} at {:.2f}", change->sliderName, change->sliderValue * change->sliderMaxValue);
      break;
    case DebugUIDataWrapperType::DropdownValChange:
      if (const auto change = ReadRecord<DebugDropdownValChange>(data))
        text = fmt::format("{} chose {}", change->dropdownName, change->dropdownValue);
      break;
    case DebugUIDataWrapperType::InputValChange:
      if (const auto change = ReadRecord<DebugInputValChange>(data))
        text = fmt::format("{} shows {}", change->inputCallbackName, change->inputValue);
      break;
  }
  return fmt::format("{}: {}", wrapper->type, text);
}

// Indents by a single pass over the characters, without parsing, so broken or cut JSON still gives
// output. {"a":1} becomes three lines, with "a": 1 indented by four spaces in the middle.
// Characters inside strings are copied as they are.
std::string DebugClient::FormatJson(const std::string& text) {
  std::string out;
  int indent = 0;
  bool inString = false;
  const auto newline = [&out, &indent] {
    // Surplus closing brackets can take the indent below zero, and a negative width cast to size_t
    // would ask for an enormous string.
    out += '\n' + std::string(static_cast<size_t>(std::max(indent, 0) * kIndentWidth), ' ');
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      size_t backslashes = 0;
      while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
      // A quote is escaped only after an odd number of backslashes. In \" there is one, so the
      // string goes on; in \\" the two form an escaped backslash, and the quote ends the string.
      if (backslashes % 2 == 0) inString = !inString;
      out += c;
    } else if (inString) {
      out += c;
    } else if (c == '{' || c == '[') {
      out += c;
      ++indent;
      newline();
    } else if (c == '}' || c == ']') {
      // The indent drops before the line break, so the closing bracket lines up with the line that
      // opened it.
      --indent;
      newline();
      out += c;
    } else if (c == ',') {
      out += c;
      newline();
    } else if (c == ':') {
      out += ": ";
    } else {
      out += c;
    }
  }
  return out;
}

std::string DebugClient::ViewerText(const std::string& content) {
  std::string formatted = FormatJson(content);
  // FormatJson only adds characters, so an equal size means that it found nothing to lay out.
  return formatted.size() > content.size() ? formatted : content;
}
