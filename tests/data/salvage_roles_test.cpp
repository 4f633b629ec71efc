// A salvage that may have lost a claim's mark keeps nothing that a claim paid: the ledger's every kind of currency, the
// cards and the piggy bank's gems, each paid into the running game as a claim pays it, start anew where the save that
// held them is salvaged beside a changed mark. It holds the role that each member of the record is given by what the
// game pays into it, so that a balance given the role of a mark, or of neither, is found by the payment itself.
#include <numeric>
#include "app/g.h"

#include "app/parameter.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/event_rows.h"
#include "data/save/user_data.h"
#include "events/card_collection/card_collection_service.h"
#include "offers/piggy_bank/piggy_service.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

using enum CurrencyType;

// What a claim pays, and how much of it the player holds.
struct Payment {
  std::string name;
  std::function<void()> pay;
  std::function<int64_t()> held;
};

PlayerCurrencyService& Ledger() { return *G::playerCurrencyService; }

// Paid through the ledger, and counted by it where no other count is given. The id picks a booster's part or a
// manager, and the ledger reads it in either place.
Payment Paid(CurrencyType type, int64_t count, int32_t id = 0, std::function<int64_t()> held = nullptr) {
  if (!held) held = [type, id] { return Ledger().GetCount(type, id, id); };
  return {NamesOf(type).NameOf(static_cast<int32_t>(type)),
          [=] { Ledger().DepositCurrency({CurrencyOperationContext::Debug(), PlayerCurrency(type, count, id)}); },
          std::move(held)};
}

int64_t Sum(const std::vector<int32_t>& counts) { return std::accumulate(counts.begin(), counts.end(), int64_t{0}); }

std::vector<Payment> EveryPayment() {
  constexpr int64_t kCount = 7, kSeconds = 3600;
  constexpr int32_t kFirst = 0, kCard = 1;
  std::vector<Payment> payments;
  for (const CurrencyType type :
       {Energy, Gems, BoostAssistantSpeed, BoostStationSpeed, BoostCoins, RestorePatienceHelper, MoreTime,
        MoreCustomers, WildCard, BingoToken, Stars, Freeze, CoinsTLS, Coins, PremiumManagerTLS}) {
    payments.push_back(Paid(type, kCount));
  }
  for (const CurrencyType type :
       {InfiniteEnergy, InfiniteAssistantSpeed, InfiniteStationSpeed, InfiniteCoins, InfinitePatienceHelper}) {
    payments.push_back(Paid(type, kSeconds));
  }
  payments.push_back(Paid(ItemPart, kCount, static_cast<int32_t>(BoostCoins)));
  payments.push_back(Paid(PremiumManager, kCount, kFirst));
  // What the ledger pays but does not count.
  payments.push_back(Paid(NoAdsToken, 1, kFirst, [] { return int64_t{G::userData->AdData.NoAds}; }));
  payments.push_back(
      Paid(TemporaryNoAdsToken, kSeconds, kFirst, [] { return G::userData->AdData.TemporaryNoAdsExpiredTime; }));
  payments.push_back(Paid(Chest, kCount, kFirst, [] { return Sum(G::userData->Currencies.QueuedChests); }));
  payments.push_back(
      Paid(Furniture, kCount, kFirst, [] { return Sum(G::userData->homeDecorData.furnitureInventoryArray); }));
  // Beside the ledger: a card that a chest gives, and the gems that a level won puts in the piggy bank.
  payments.push_back({"a card",
                      [] {
                        CardDB card;
                        card.cardId = kCard;
                        G::cardCollectionService->ClaimCard(card, true);
                      },
                      [] { return int64_t{G::cardCollectionService->OwnedCount(kCard)}; }});
  payments.push_back({"the piggy bank's gems", [] { G::piggyService->SetCurrentGems(kCount, true); },
                      [] { return G::userData->OfferCache.GemsInPiggy; }});
  return payments;
}

// The record's highest level, one digit of it changed in the file, as a flipped bit leaves it: a mark that the digest
// finds changed, beside which no balance may stand.
void ChangeTheHighestLevel(const fs::path& file) {
  Database database(file);
  std::string record = database.QueryOne("SELECT value FROM entries WHERE key = ?", {Parameter::USERDATA_KEY})->Text(0);
  constexpr std::string_view kMark = R"("MaxUnlockedLevel":)";
  const size_t at = record.find(kMark);
  ASSERT_NE(at, std::string::npos);
  char& digit = record[at + kMark.size()];
  digit = digit == '9' ? '8' : static_cast<char>(digit + 1);
  database.Run("UPDATE entries SET value = ? WHERE key = ?", {record, Parameter::USERDATA_KEY});
}

}  // namespace

class SalvageRolesTest : public GameTest {};

TEST_F(SalvageRolesTest, NothingThatAClaimPaysStandsBesideAMarkThatTheDigestFindsChanged) {
  Play("start-at 30\nuntil playButton\nwait 1");
  const std::vector<Payment> payments = EveryPayment();
  // What each holds for a player who was paid nothing: what a salvage starts anew.
  std::vector<int64_t> anew;
  {
    const std::shared_ptr<UserData> played = G::userData;
    G::userData = std::make_shared<UserData>(UserData::NewUserData());
    for (const Payment& payment : payments) anew.push_back(payment.held());
    G::userData = played;
  }
  for (size_t index = 0; index < payments.size(); ++index) {
    const Payment& payment = payments[index];
    const int64_t before = payment.held();
    payment.pay();
    ASSERT_GT(payment.held(), std::max(before, anew[index])) << payment.name << " was not paid";
  }
  G::Save(false);
  Preferences::WaitForCopy();
  game.Quit();

  // The mark changed alike in both files, and no save kept to stand in, so that a salvage is all there is.
  const fs::path store = game.Options().dataFolder / "preferences.db";
  for (const fs::path& file : {store, Preferences::CopyFile(store)}) ChangeTheHighestLevel(file);
  {
    Database database(store);
    for (const std::string& key : {Parameter::USERDATA_LAST_READ_KEY, Parameter::USERDATA_LAST_READ_NUMBER_KEY,
                                   Parameter::GRANT_NOTES_LAST_READ_KEY, Parameter::USERDATA_LAST_READ_DIGEST_KEY}) {
      database.Run("DELETE FROM entries WHERE key = ?", {key});
    }
  }
  Boot();
  ASSERT_GT(G::userData->Progress.MaxUnlockedLevel, 1) << "the progress stands";
  for (size_t index = 0; index < payments.size(); ++index) {
    EXPECT_EQ(payments[index].held(), anew[index]) << payments[index].name << " stood beside a changed mark";
  }
}
