/*
 * Checks the texts the player reads: amounts, countdowns, rewards, dates, versions and names. Most
 * tests are tables of pairs, the formatter's result beside the expected text, handed to a shared
 * helper. Unit names come from the copy manager, so tests that print them initialise it first.
 * Several formatters look alike but differ in rounding, spacing or the units they keep, and the
 * tables pin those differences down.
 */
#include "commerce/currency/player_currency.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/util/formatted_amount.h"
#include "framework/util/number_texts.h"
#include "framework/util/string_extensions.h"
#include "framework/util/time_texts.h"
#include "framework/util/util.h"
#include "support/engine_test.h"

namespace {

class Texts : public EngineTest {
 protected:
  // The whole table is built before the first comparison, so its texts use the language current at
  // the call. A mismatch does not stop the rest, and since failures share one line, the printed
  // values tell which pair it was.
  static void Expect(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  }
  // Span(2, 3, 0, 0) is 51 hours, or 183,600 seconds. Parts may be negative or exceed their unit.
  static TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan::FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
  }
};

TEST_F(Texts, Amounts) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. PrettyString cuts its short
  // form, 999.9K, where RoundShortForm rounds up to 2M. Negative amounts are never shortened here,
  // and PrettyString does not group them either. The currency unit is picked before rounding,
  // which is how just under a billion becomes 1,000M.
  Expect({{PrettyString(999), "999"},
          {PrettyString(1'000'005), "1,000,005"},
          {PrettyString(-1500), "-1500"},
          {PrettyString(5000, 10'000), "5000"},
          {PrettyString(2.5f), "2"},
          {PrettyString(3.5), "4"},
          {PrettyString(999'999, 1000, true), "999.9K"},
          {ShortForm(1000), "1K"},
          {ShortForm(1050, "B", "M", "K", true, " "), "1.05 K"},
          {RoundShortForm(1'999'999), "2M"},
          {RoundShortForm(1250), "1.2K"},
          {Util::CurrencyToString(0), "0"},
          {Util::CurrencyToString(49.5), "49.5"},
          {Util::CurrencyToString(999'999), "999,999"},
          {Util::CurrencyToString(1'234'567), "1.23M"},
          {Util::CurrencyToString(999'999'999.999), "1,000M"},
          {Util::CurrencyToString(1e15), "1aa"},
          {Util::CurrencyToString(-1'234'567), "-1,234,567"},
          {Util::CoinToPriceStringColor(0, false, true, ""),
           "<sprite name=coin> <color=#FF7300><sprite name=coin>FREE</color>"},
          {Util::FileSize(1536), "1.5KB"},
          {Util::FileSize(std::pow(2, 50)), "1024TB"},
          {Util::Percent(0.5f, false), "50.00%"}});
}

TEST_F(Texts, RoundingSendsHalvesToTheEvenNeighbour) {
  // 15 is 1.5 steps and goes to 2, while 25 is 2.5 steps and also goes to 2, so both give 20.
  EXPECT_EQ(RoundToNearest(15, 10), 20);
  EXPECT_EQ(RoundToNearest(25, 10), 20);
  // With the flag set, a value below one step is kept and does not become 10. FloorToNearest does
  // the same without a flag, so 7 does not fall to 0.
  EXPECT_EQ(RoundToNearest(8, 10, true), 8);
  EXPECT_EQ(FloorToNearest(7, 10), 7);
  EXPECT_EQ(FloorToNearest(17, 10), 10);
  // Keeps two leading digits: 12.5 goes to 12 and 13.5 to 14. 99 has no more than two and is
  // unchanged.
  EXPECT_EQ(RoundLargeNumber(125'000, 2), 120'000);
  EXPECT_EQ(RoundLargeNumber(135'000, 2), 140'000);
  EXPECT_EQ(RoundLargeNumber(99, 2), 99);
}

TEST_F(Texts, Countdowns) {
  Zoq::Copy()->Init();
  // One day, one hour, one minute and one second in milliseconds: 86,400 + 3,600 + 60 + 1 seconds,
  // times 1000.
  const int64_t oneOfEach = 90'061'000;
  // A time that has run out shows zero, not a minus sign. The short forms show the two largest
  // units, so 2:3 is days and hours, while 1:2 is hours and minutes. A bare number is
  // milliseconds, a TimeSpan is not. A month counts as 30 days, so 45 days are 1m 15d, or 6w 3d
  // when weeks are the largest unit allowed.
  Expect({{ToPrettySimpleTime(Span(0, 0, 0, -3), 0, true), "00:00"},
          {ToPrettySimpleTime(TimeSpan()), "0h 0m"},
          {ToPrettySimpleTime(Span(0, 1, 5, 9)), "01h 05m"},
          {ToPrettySimpleTime(Span(0, 0, 0, 59), 30, true), "<mspace=30>00:59"},
          {ToPrettySimpleTime(Span(2, 3, 0, 0), 0, true), "2:3"},
          {ToPrettySimpleTime(Span(2, 3, 0, 0), 0, false, true), "2<size=75%>d</size> 3<size=75%>h</size>"},
          {ToPrettySimpleTime(3'723'000, 0, true), "1:2"},
          {ToShortTimeString(Span(1, 2, 3, 4)), "02:03:04"},
          {ToShortTimeString(Span(0, 0, 3, 4), true), "03:04"},
          {ToShortTimeStringWithDays(Span(1, 2, 3, 4)), "01:02:03:04"},
          {ToPrettyTimeString1(Span(45, 0, 0, 0), true), "1m 15d"},
          {ToPrettyTimeString1(Span(45, 0, 0, 0), true, DateTimeComponent::Week), "6w 3d"},
          {ToPrettyTimeString1(Span(1, 2, 0, 0), false, DateTimeComponent::Hour), "26h"},
          {ToPrettyTimeString1(Span(0, 0, 5, 7), true, DateTimeComponent::Day), "5m 07s"},
          {TimeUtil::ToTimeLongString(oneOfEach), "1d1h"},
          {TimeUtil::TimeToString(oneOfEach, true, true, 0, true), "1 d "},
          {TimeUtil::ToTimeShortString(oneOfEach), "25h1m"},
          {TimeUtil::TimeToStringHour(oneOfEach), "25:01:01"},
          {TimeUtil::MilliSecondToStringDate(oneOfEach, "yyyy-MM-dd HH:mm"), "1970-01-02 01:01"}});
}

// Each language writes a time, a duration and a number of its copy texts its own way, from the same copy and the same
// formatters: French puts a narrow no-break space before a unit, a no-break space between thousands and a comma before
// the decimals. An amount in its grouped or short form, and a cash amount, read the same in every language.
TEST_F(Texts, NumbersAndUnitsAreWrittenAsTheLanguageWritesThem) {
  Zoq::Copy()->Init();
  // Fetches the copy on each call, so it follows the language set in the loop.
  const auto duration = [](float seconds) {
    return Format(Zoq::Copy()->GetCopy("Popup_Upgrade_Item_Duration"), seconds);
  };
  const struct {
    LangSupport language;
    std::string countdown, longCountdown, duration, decimal, amount, grouped, shortAmount, cash, shortCash;
  } cases[] = {
      {LangSupport::EN, "29m 56s", "2d 3h", "0.8s", "2.45", "1,234,567", "1,234,567", "1.5K", "12,345", "1.23M"},
      {LangSupport::FR, "29\u202Fmin 56\u202Fs", "2\u202Fj 3\u202Fh", "0,8\u202Fs", "2,45", "1\u00A0234\u00A0567",
       "1,234,567", "1.5K", "12,345", "1.23M"},
      {LangSupport::JA, "29分 56秒", "2日 3時間", "0.8秒", "2.45", "1,234,567", "1,234,567", "1.5K", "12,345", "1.23M"},
  };
  for (const auto& expected : cases) {
    Zoq::Copy()->ChangeLanguage(expected.language, false);
    Expect({{ToPrettySimpleTime(Span(0, 0, 29, 56)), expected.countdown},
            {ToPrettySimpleTime(Span(2, 3, 0, 0)), expected.longCountdown},
            {duration(0.8f), expected.duration},
            {Format("{0:0.##}", 2.45f), expected.decimal},
            {Format("{0:N0}", 1'234'567), expected.amount},
            {PrettyString(1'234'567), expected.grouped},
            {ShortForm(1500), expected.shortAmount},
            {Util::CurrencyToString(12'345), expected.cash},
            {Util::CurrencyToString(1'234'567), expected.shortCash}});
  }
  // The decimal point must return with English and not keep the form of an earlier language.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  EXPECT_EQ(Format("{0}", 0.5f), "0.5");
}

TEST_F(Texts, RewardAmounts) {
  Zoq::Copy()->Init();
  // For this currency the amount is a duration in seconds.
  const auto timed = [](int seconds) { return FormattedAmount(PlayerCurrency(CurrencyType::InfiniteEnergy, seconds)); };
  // Nothing is shown for zero. Exactly one hour stays 60m, and 25 hours stay 25h, but 176,400
  // seconds, which are 49 hours, turn into days: 2d1h.
  Expect({{timed(0), ""},
          {timed(45), "45s"},
          {timed(90), "1m 30s"},
          {timed(3600), "60m"},
          {timed(7261), "2h1m1s"},
          {timed(90'000), "25h"},
          {timed(176'400), "2d1h"},
          {FormattedAmount(PlayerCurrency(CurrencyType::Chest, 3)), "3x"},
          {FormattedAmount(PlayerCurrency::Coins(0)), ""},
          {FormattedAmount(PlayerCurrency::Coins(1500), true), "1.5K"}});
}

TEST_F(Texts, Dates) {
  // Zero gives the default DateTime, and from 1 on the conversion goes both ways.
  EXPECT_EQ(ToDateTime(0), DateTime());
  EXPECT_EQ(ToUnixTimestamp(ToDateTime(1)), 1);
  // The 23rd is a Wednesday, so its week began on Monday the 21st. The time of day is dropped.
  EXPECT_EQ(StartOfWeek(StringToDatetime("2026-12-23T17:30:00.250Z"), DayOfWeek::Monday),
            DateTime::FromDate(2026, 12, 21));
  // A date without a time is refused, not read as midnight.
  EXPECT_THROW(StringToDatetime("2026-12-23"), std::invalid_argument);
}

TEST_F(Texts, VersionsNamesAndAddresses) {
  int version = 0;
  EXPECT_TRUE(TryParseVersionNumber("build 1.2.3b", version));
  // 1.2.3 becomes 1 × 10,000 + 2 × 1,000 + 3, and the text around it is ignored.
  EXPECT_EQ(version, 12'003);
  EXPECT_FALSE(TryParseVersionNumber("2.5", version));
  // Two parts are not enough, and a failure overwrites the earlier result with -1.
  EXPECT_EQ(version, -1);
  EXPECT_TRUE(IsValidEmail("a.b-c@spa.example.org"));
  EXPECT_FALSE(IsValidEmail("a@b"));
  // The code is cut from the right into three, two, two, one and the remaining digits: 250006010
  // is 2, 5, 00, 06, 010, and leading zeros go. Truncation counts characters, not bytes.
  // Placeholders match in case, and an unknown one stays as written.
  Expect({{NativeWrapper::VersionFromCode(102'030'405), "1.0.20.30.405"},
          {NativeWrapper::VersionFromCode(250'006'010), "2.5.0.6.10"},
          {Util::ToSnakeCase("ClaimTLSChest"), "claim_t_l_s_chest"},
          {TruncateLongString("スパへようこそ", 2), "スパ"},
          {TrySmallProductId("gems"), "gems"},
          {CopyUtil::Format("{n} and {n} {N}", "n", 2), "2 and 2 {N}"}});
}

}  // namespace
