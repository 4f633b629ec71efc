#include "data/save/grant_notes.h"

#include "data/data_test.h"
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
