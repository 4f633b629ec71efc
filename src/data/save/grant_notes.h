// Grants that follow an answer of the server or the store, and the notes that say they were made. A note goes to disk
// in the same write as the save record that holds its grant, so a kill leaves both or neither, and the next start can
// ask the server or the store again without granting twice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class GrantNotes {
 public:
  // Whether the grant of this id was made, whether or not it has reached the disk yet.
  static bool Has(std::string_view book, std::string_view id);
  // Makes the grant unless it has been made, notes it, and saves. True when the grant and its note are on disk; when
  // the disk refuses them, both are written by the next save that succeeds.
  static bool Grant(std::string_view book, const std::string& id, const std::function<void()>& grant);
  // True when every grant noted is on disk. Tell the server or the store that a grant was received only then.
  static bool Durable();
  // Once the server or the store has heard, a note is no longer needed.
  static void Forget(std::string_view book, std::string_view id);
  static void ForgetBook(std::string_view book);

  // For G::Load and G::Save, which read and write the notes beside the save record, under this key.
  static constexpr std::string_view kKey = "grantNotes";
  // The notes written with the record that the start took, as text. Where the store does not hold them, as when the
  // start could not write what it took, they count as unsaved until a save carries them there with their record.
  static void Load(std::string_view text, bool stored);
  static std::pair<std::string, std::string> Entry();
  static void Saved(bool written);
};
