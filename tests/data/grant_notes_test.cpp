#include "data/save/grant_notes.h"

#include "data/data_test.h"
#include "data/save/save_notices.h"
#include "platform/storage/database.h"
#include "support/full_disk.h"

namespace {

class GrantNotesTest : public DataTest {
 protected:
  // What the next start would read.
  void Reopen() {
    Preferences::Close();
    Preferences::Open(tempFolder / "preferences.db");
    G::Load();
  }
  static void GrantGems() { G::userData->Currencies.Gems += 50; }
};

// Notes damaged or removed in the file come back from the copy of the save that was written with them, so a grant that
// the server offers again is not made twice.
TEST_F(GrantNotesTest, DamagedNotesComeBackFromTheCopy) {
  ASSERT_TRUE(GrantNotes::Grant("store", "order-7", GrantGems));
  const int64_t granted = G::userData->Currencies.Gems;
  for (const std::optional<std::string_view> damage :
       {std::optional<std::string_view>("\xab{\"store"), std::optional<std::string_view>()}) {
    SCOPED_TRACE(damage ? "garbage" : "removal");
    Preferences::Close();
    {
      Database file(tempFolder / "preferences.db");
      if (damage) {
        file.Run("UPDATE entries SET value = ? WHERE key = 'grantNotes'", {*damage});
      } else {
        file.Run("DELETE FROM entries WHERE key = 'grantNotes'");
      }
    }
    Preferences::Open(tempFolder / "preferences.db");
    G::Load();
    EXPECT_TRUE(GrantNotes::Has("store", "order-7"));
    EXPECT_TRUE(GrantNotes::Grant("store", "order-7", GrantGems));
    EXPECT_EQ(G::userData->Currencies.Gems, granted);
  }
}

// A note forgotten once the server has heard is written alone, with the digest of the save beside it, which the store
// then still holds as it was written: the next start takes it, with no word of damage and the note gone.
TEST_F(GrantNotesTest, ANoteForgottenLeavesTheStoresSaveAsWritten) {
  for (const bool wholeBook : {false, true}) {
    SCOPED_TRACE(wholeBook ? "a whole book" : "one note");
    ASSERT_TRUE(GrantNotes::Grant("store", "order-8", GrantGems));
    ASSERT_TRUE(GrantNotes::Grant("store", "order-9", GrantGems));
    const int64_t granted = G::userData->Currencies.Gems;
    if (wholeBook) {
      GrantNotes::ForgetBook("store");
    } else {
      GrantNotes::Forget("store", "order-8");
    }
    Reopen();
    EXPECT_EQ(SaveNotices::TakeReadingDue(), std::nullopt);
    EXPECT_EQ(G::userData->Currencies.Gems, granted);
    EXPECT_FALSE(GrantNotes::Has("store", "order-8"));
    EXPECT_EQ(GrantNotes::Has("store", "order-9"), !wholeBook);
  }
}

TEST_F(GrantNotesTest, AGrantAndItsNoteReachTheDiskTogetherOrNotAtAll) {
  G::Save(false);
  const int64_t before = G::userData->Currencies.Gems;
  bool written = false;
  {
    // A WAL frame of a few pages cannot be added.
    const FullDisk full(1);
    written = GrantNotes::Grant("server", "a", GrantGems);
  }
  EXPECT_FALSE(written);
  EXPECT_FALSE(GrantNotes::Durable());
  EXPECT_TRUE(GrantNotes::Has("server", "a"));
  Reopen();
  EXPECT_EQ(G::userData->Currencies.Gems, before);
  EXPECT_FALSE(GrantNotes::Has("server", "a"));

  EXPECT_TRUE(GrantNotes::Grant("server", "a", GrantGems));
  EXPECT_TRUE(GrantNotes::Grant("server", "a", GrantGems));
  Reopen();
  EXPECT_EQ(G::userData->Currencies.Gems, before + 50);
  EXPECT_TRUE(GrantNotes::Has("server", "a"));
  EXPECT_FALSE(GrantNotes::Has("store", "a"));
}

TEST_F(GrantNotesTest, ASaveThatFailedIsMadeGoodByTheNextOne) {
  {
    const FullDisk full(1);
    GrantNotes::Grant("server", "a", GrantGems);
  }
  G::Save(false);
  EXPECT_TRUE(GrantNotes::Durable());
  const int64_t gems = G::userData->Currencies.Gems;
  Reopen();
  EXPECT_EQ(G::userData->Currencies.Gems, gems);
  EXPECT_TRUE(GrantNotes::Has("server", "a"));

  GrantNotes::ForgetBook("server");
  Reopen();
  EXPECT_FALSE(GrantNotes::Has("server", "a"));
}

}  // namespace
