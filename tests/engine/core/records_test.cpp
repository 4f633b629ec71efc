/*
 * Checks that records declared with FIELDS survive the trip to JSON and back, and that dates and
 * formatted texts keep their rules. Cup, Tray and Pair are the sample records, and Flavour appears
 * both as a value and as a map key. FromJson is lenient about unknown names, while
 * FromJsonAsDeclared throws on them. The split functions cut a text into raw pieces and leave the
 * reading of each to a later call.
 */
#include <gmock/gmock.h>
#include <array>

#include "engine/core/json.h"
#include "engine/core/text.h"

namespace {

// Rose is second in the list but has the value 5, so a mix-up of position and value would show.
ENUM(Flavour, Mint, Rose = 5, Lime);

struct Cup {
  Flavour flavour = Flavour::Rose;
  float warmth = 0.1f;
  FIELDS(flavour, warmth)
};

struct Tray : Cup {
  int64_t id = 7;
  // One cup from the start shows whether reading a list replaces it or adds to it.
  std::vector<Cup> cups{{}};
  std::map<Flavour, std::string> notes;
  std::shared_ptr<Cup> spare;
  DateTime served;
  FIELDS_EXTENDING(Cup, id, cups, notes, spare, served)
};

TEST(Json, WritesInDeclaredOrderAndReadsItBack) {
  Tray tray;
  // Beyond 2^53 a double cannot hold every whole number, so this value survives only if it never
  // passes through one.
  tray.id = INT64_MAX;
  tray.notes[Flavour::Lime] = "é\"\n";
  tray.served = DateTime::FromDate(2024, 2, 29, 23, 59, 58).AddSeconds(0.25);
  const std::string text = ToJson(tray);
  // The base's fields come first. An enumeration is written as a number when it is a value, but by
  // name when it is a map's key.
  EXPECT_EQ(text, R"({"flavour":5,"warmth":0.1,"id":9223372036854775807,"cups":[{"flavour":5,"warmth":0.1}],)"
                  R"("notes":{"Lime":"é\"\n"},"spare":null,"served":"2024-02-29T23:59:58.25Z"})");
  EXPECT_EQ(ToJson(FromJson<Tray>(text).value()), text);
}

TEST(Json, KeepsDefaultsIgnoresStrangersAndReplacesLists) {
  // The id inside odd must be skipped along with it and not reach the tray's own id. Two cups are
  // expected, not three, as the default one is replaced. An empty object for spare still makes a
  // Cup, with its defaults.
  const Tray tray = FromJson<Tray>(R"({"odd":{"id":[1]},"cups":[{"flavour":"Mint"},{}],"spare":{}})").value();
  EXPECT_EQ(tray.id, 7);
  ASSERT_EQ(tray.cups.size(), 2);
  EXPECT_EQ(tray.cups[0].flavour, Flavour::Mint);
  EXPECT_EQ(tray.spare->warmth, 0.1f);
}

TEST(Json, RefusesDamagedTexts) {
  for (const std::string text :
       {"", "null", "[]", R"({"id":1)", R"({"id":"x"})", R"({"cups":{}})", R"({"flavour":1e12})", "{} x"}) {
    EXPECT_FALSE(FromJson<Tray>(text)) << text;
  }
  // A parser that recursed at each bracket without a bound would run out of stack here.
  EXPECT_FALSE(Json::Parse(std::string(100'000, '[')));
}

struct Pair {
  std::array<int32_t, 2> values{};
  FIELDS(values)
};

// A text that must be as the record writes it takes all that ToJson writes, an infinity among it, and nothing else: no
// stranger or twin at any depth, no value of another kind, and no element past a fixed list's end.
TEST(Json, ReadsAsDeclaredOnlyWhatTheRecordWrites) {
  Tray tray;
  tray.warmth = std::numeric_limits<float>::infinity();
  tray.notes[Flavour::Mint] = "x";
  tray.spare = std::make_shared<Cup>();
  Tray read;
  FromJsonAsDeclared(ToJson(tray), read);
  EXPECT_EQ(ToJson(read), ToJson(tray));
  for (const std::string text : {R"({"id":7,"odd":1})", R"({"cups":[{"flavour":5,"flavor":5}]})", R"({"id":7,"id":8})",
                                 R"({"notes":{"Mint":"a","Mint":"b"}})", R"({"id":7.5})", R"({"id":null})",
                                 R"({"id":"7"})", R"({"warmth":"warm"})", R"({"notes":{"Sage":"a"}})"}) {
    // A new tray for each text, so that nothing half read carries over to the next.
    Tray refused;
    EXPECT_THROW(FromJsonAsDeclared(text, refused), JsonError) << text;
  }
  Pair pair;
  EXPECT_NO_THROW(FromJsonAsDeclared(R"({"values":[1,2]})", pair));
  EXPECT_THROW(FromJsonAsDeclared(R"({"values":[1,2,3]})", pair), JsonError);
}

// A whole number's type tells its limits, clipped to what Get returns; an enumeration tells its names as well.
TEST(FieldTypes, TellAWholeNumbersLimitsAndAnEnumerationsNames) {
  using Limits = std::optional<std::pair<int64_t, int64_t>>;
  const auto limitsOf = [](const FieldType& type) -> Limits {
    const auto limits = type.IntegerLimits();
    return limits ? Limits({limits->least, limits->most}) : std::nullopt;
  };
  EXPECT_EQ(limitsOf(TypeOf<int8_t>()), Limits({-128, 127}));
  EXPECT_EQ(limitsOf(TypeOf<uint8_t>()), Limits({0, 255}));
  EXPECT_EQ(limitsOf(TypeOf<uint32_t>()), Limits({0, UINT32_MAX}));
  EXPECT_EQ(limitsOf(TypeOf<int64_t>()), Limits({INT64_MIN, INT64_MAX}));
  // The limits are given as int64_t, so the upper one stops at INT64_MAX.
  EXPECT_EQ(limitsOf(TypeOf<uint64_t>()), Limits({0, INT64_MAX}));
  EXPECT_EQ(limitsOf(TypeOf<Flavour>()), Limits({INT32_MIN, INT32_MAX}));
  for (const FieldType* none : {&TypeOf<bool>(), &TypeOf<float>(), &TypeOf<std::string>(), &TypeOf<TimeSpan>()}) {
    EXPECT_EQ(limitsOf(*none), std::nullopt);
    EXPECT_EQ(none->EnumerationNames(), nullptr);
  }
  EXPECT_EQ(TypeOf<int32_t>().EnumerationNames(), nullptr);
  ASSERT_NE(TypeOf<Flavour>().EnumerationNames(), nullptr);
  EXPECT_EQ(TypeOf<Flavour>().EnumerationNames()->NameOf(5), "Rose");
}

// The design data's level tables are found and split this way, and read a row at a time later.
TEST(Json, SplitsAnObjectAndAnArrayWithoutReadingThem) {
  // Brackets inside strings must not count as nesting. In the first name the backslash escapes the
  // quote; after the two backslashes further on, the quote does end its string.
  const std::string_view text = R"( {"a\"[":"}{", "rows" : [ {"b":[1,{"c":"]\\"}]}, 2.5e3 ,"x",[], null ] ,"z":{}} )";
  const auto members = SplitJsonObject(text);
  using Member = std::pair<std::string_view, std::string_view>;
  // Names lose their quotes but keep their escapes, and values stay as written, quotes included.
  ASSERT_THAT(members, testing::ElementsAre(Member{R"(a\"[)", R"("}{")"}, testing::Key("rows"), Member{"z", "{}"}));
  EXPECT_THAT(SplitJsonArray(members[1].second),
              testing::ElementsAre(R"({"b":[1,{"c":"]\\"}]})", "2.5e3", R"("x")", "[]", "null"));
  EXPECT_THAT(SplitJsonObject("{ }"), testing::IsEmpty());
  EXPECT_THAT(SplitJsonArray("[]"), testing::IsEmpty());
  for (const std::string_view damaged : {"", "[1,", R"({"a":"b)", R"({"a":[1})", "{1:2}"}) {
    EXPECT_THROW(SplitJsonObject(damaged), JsonError) << damaged;
    EXPECT_THROW(SplitJsonArray(damaged), JsonError) << damaged;
  }

  // In one pass, the arrays named come with their elements, as the split of their value gives them.
  constexpr std::array<std::string_view, 3> kArrays{"rows", "z", "none"};
  const auto split = SplitJsonObjectAndArrays(text, kArrays);
  ASSERT_EQ(split.size(), members.size());
  for (size_t i = 0; i < split.size(); ++i) {
    EXPECT_EQ(split[i].name, members[i].first);
    EXPECT_EQ(split[i].value, members[i].second);
  }
  EXPECT_THAT(split[0].elements, testing::IsEmpty());
  EXPECT_EQ(split[1].elements, SplitJsonArray(members[1].second));
  EXPECT_THAT(split[2].elements, testing::IsEmpty());  // an object, though named
  EXPECT_THAT(SplitJsonObjectAndArrays(R"({"rows":[ ]})", kArrays).at(0).value, "[ ]");
  for (const std::string_view damaged : {"", R"({"rows":[1,})", R"({"rows":[1 2]})", R"({"rows":[1})", "{1:2}"})
    EXPECT_THROW(SplitJsonObjectAndArrays(damaged, kArrays), JsonError) << damaged;
}

TEST(DateTime, SaturatesAndParsesZones) {
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::Max());
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  // Two hours ahead of UTC, 02:00:10 is ten seconds past midnight.
  EXPECT_EQ(DateTime::Parse("1970-01-01T02:00:10+02:00")->UnixSeconds(), 10);
  // A Saturday, with Sunday counted as 0.
  EXPECT_EQ(DateTime::Parse("2026-12-26")->DayOfWeek(), 6);
  EXPECT_FALSE(DateTime::Parse("2026-02-30"));
}

TEST(Format, FillsNumberedPlaces) {
  // As a float 2.45 lies slightly above that value, so one decimal place rounds it up to 2.5.
  EXPECT_EQ(Format("{1} {0:D2} {0:00}:{2:N0} {3:0.##} {3:F1}", 7, Flavour::Mint, -1234567, 2.45f),
            "Mint 07 07:-1,234,567 2.45 2.5");
  // Doubled braces become single ones; a place without an argument, a name or a lone brace stays
  // as it stands.
  EXPECT_EQ(Format("{{0}} {5} {name} {", 1), "{0} {5} {name} {");
}

}  // namespace
