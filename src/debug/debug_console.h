// The developer's log console: every message logged since the tools were built, kept in a bounded history that a
// remote client receives and can download whole, and shown on screen over the game on request.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "debug/remote/debug_ui_data.h"
#include "engine/core/object.h"

class SceneObject;
class Text;

class DebugConsole {
 public:
  // The oldest entries go first beyond this, so a long session keeps its memory.
  static constexpr size_t kMaxEntries = 2000;

  DebugConsole() = default;
  ~DebugConsole();
  DebugConsole(const DebugConsole&) = delete;
  DebugConsole& operator=(const DebugConsole&) = delete;

  // From here on every message is kept; once only.
  void Listen();
  // Listens, if it does not yet, and makes the panel under the given parent, hidden.
  void Init(Ref<SceneObject> parent);
  // Messages may come from any thread.
  void Add(DebugLogEntry entry);
  // Entries from the given count of all entries ever added on; the count goes on past those that were dropped.
  std::vector<DebugLogEntry> EntriesSince(size_t count, size_t& total) const;
  std::vector<DebugLogEntry> Entries() const;
  // The whole history as a page, one entry a line; false when the file cannot be written.
  bool Export(const std::string& path) const;
  void Show();
  void Hide();
  bool IsShown() const;
  void DoUpdate();

 private:
  mutable std::mutex mutex;
  std::vector<DebugLogEntry> entries;
  size_t added = 0;
  size_t shownCount = 0;
  int listener = 0;
  Ref<SceneObject> panel;
  Ref<Text> text;
};
