#include "platform/storage/copy_writer.h"

#include "engine/core/log.h"

CopyWriter::CopyWriter(const std::filesystem::path& file) : store_(std::in_place, file) {
  store_->ReserveLog();
  // The step of each write is counted as it is asked for, on the main thread, where the kill tests count them all.
  store_->countsAsStep = false;
  store_->logsFailures = false;
  store_->onFailingChanged = [this](bool failing) {
    const std::lock_guard lock(mutex_);
    told_.emplace_back(failing, failing ? store_->LastError() : std::string());
  };
  view_ = wanted_ = store_->All();
  cutShort_ = store_->AllCutShort();
  rebuilt_ = store_->Rebuilt();
  lostWrites_ = store_->LostWrites();
  thread_ = std::thread([this] { Run(); });
}

CopyWriter::~CopyWriter() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // Read through once more, the writer's thread gone: damage since its last write is mended before the next start.
  store_->MakeAnewIfDamaged();
  TellFailures();
}

std::optional<std::string> CopyWriter::Get(std::string_view key) const { return KeyValueStore::Find(view_, key); }

std::optional<std::string> CopyWriter::CutShort(std::string_view key) const {
  return KeyValueStore::Find(cutShort_, key);
}

void CopyWriter::ForgetCutShort(std::optional<std::string_view> key) {
  if (!key) {
    cutShort_.clear();
  } else if (const auto found = cutShort_.find(*key); found != cutShort_.end()) {
    cutShort_.erase(found);
  }
}

void CopyWriter::Write(Change change) {
  if (KeyValueStore::beforeWrite) KeyValueStore::beforeWrite();
  change(view_);
  {
    const std::lock_guard lock(mutex_);
    changes_.push_back(std::move(change));
  }
  wake_.notify_one();
  if (KeyValueStore::beforeWrite) Wait();
  TellFailures();
}

void CopyWriter::Scrub() {
  {
    const std::lock_guard lock(mutex_);
    scrubDue_ = true;
  }
  Write([](Values&) {});
}

bool CopyWriter::Scrubbed() {
  const std::lock_guard lock(mutex_);
  return scrubbed_;
}

bool CopyWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return changes_.empty() && !writing_; });
  return held_;
}

std::optional<bool> CopyWriter::Held() {
  const std::lock_guard lock(mutex_);
  if (!changes_.empty() || writing_) return std::nullopt;
  return held_;
}

// The changes asked for meanwhile are made in one write: the copy goes from one state that it was to hold to a later
// one. The whole of what it is to hold is written each time, of which only what differs from the file reaches it, so a
// write that failed is made good by the next.
void CopyWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return closing_ || !changes_.empty(); });
    if (changes_.empty()) return;
    std::deque<Change> changes = std::exchange(changes_, {});
    const bool scrub = std::exchange(scrubDue_, false);
    writing_ = true;
    lock.unlock();
    for (const Change& change : changes) change(wanted_);
    const bool held = store_->Replace(wanted_);
    // No other connection reads the copy's file, so its writer reads it through after each write.
    store_->MakeAnewIfDamaged();
    const bool scrubbed = !scrub || store_->Scrub();
    lock.lock();
    if (scrub) scrubbed_ = scrubbed;
    held_ = held;
    writing_ = false;
    idle_.notify_all();
  }
}

void CopyWriter::TellFailures() {
  std::vector<std::pair<bool, std::string>> told;
  {
    const std::lock_guard lock(mutex_);
    told.swap(told_);
  }
  for (const auto& [failing, why] : told) {
    if (failing) {
      Log::Warning(
          "Could not keep the copy of the save: {}. The save itself stands, and the copy is written again "
          "when it can be.",
          why);
    } else {
      Log::Info("The copy of the save is kept again");
    }
  }
}
