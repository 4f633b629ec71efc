#include "data/save/grant_notes.h"

#include <map>

#include "app/g.h"
#include "data/save/save_batch.h"
#include "data/save/save_unit.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace {

using Books = std::map<std::string, std::vector<std::string>, std::less<>>;

std::optional<Books> books;
bool unsaved = false;
const ResetHook kReset([] {
  books.reset();
  unsaved = false;
});

// None until a start has read the save.
Books& Notes() {
  if (!books) books.emplace();
  return *books;
}

// The notes alone, with the digest of the save that they stand beside, so that the save still reads as written.
void WriteNotes() { SaveUnit::Write(SaveUnit::Place::Store, {.notes = GrantNotes::Entry().second}); }

}  // namespace

bool GrantNotes::Has(std::string_view book, std::string_view id) {
  const auto found = Notes().find(book);
  return found != Notes().end() && std::ranges::find(found->second, id) != found->second.end();
}

bool GrantNotes::Grant(std::string_view book, const std::string& id, const std::function<void()>& grant) {
  if (Has(book, id)) return Durable();
  {
    // The grant's own saves wait for this one, which carries the note too.
    const SaveBatch batch;
    std::vector<std::string>& notes = Notes()[std::string(book)];
    notes.push_back(id);
    unsaved = true;
    try {
      grant();
    } catch (...) {
      notes.pop_back();
      throw;
    }
    G::Save(false);
  }
  return Durable();
}

bool GrantNotes::Durable() { return !unsaved; }

void GrantNotes::Forget(std::string_view book, std::string_view id) {
  const auto found = Notes().find(book);
  if (found == Notes().end() || std::erase(found->second, id) == 0) return;
  if (found->second.empty()) Notes().erase(found);
  // A note left on disk only stops a grant that the server or the store no longer offers, so this need not wait.
  if (!unsaved) WriteNotes();
}

void GrantNotes::ForgetBook(std::string_view book) {
  const auto found = Notes().find(book);
  if (found == Notes().end()) return;
  Notes().erase(found);
  if (!unsaved) WriteNotes();
}

// The notes come from the save's reading with the record they were written with, none where it started the goods
// anew, and never from the store: a start that could not write the save it took leaves another save's notes there.
// Until a save puts them beside their record, they are not on disk as that record's, and are written only with it.
void GrantNotes::Load(std::string_view text, bool stored) {
  books = FromJson<Books>(text);
  if (!books) books.emplace();
  unsaved = !stored;
}

std::pair<std::string, std::string> GrantNotes::Entry() { return {std::string(kKey), ToJson(Notes())}; }

void GrantNotes::Saved(bool written) {
  if (written) unsaved = false;
}
