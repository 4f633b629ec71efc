// The analytics file: typed payloads, and lines that wait in memory rather than cost a frame a write.

#include <fstream>

#include "platform/sdk/additional_data.h"
#include "platform/sdk/analytics_sink.h"
#include "support/engine_test.h"

namespace {

class AnalyticsSinkTest : public EngineTest {
 protected:
  // Reads the file from its start at each call, so it shows what the sink has written out by then
  // and nothing that it still holds in memory.
  static std::vector<Json> Lines() {
    std::vector<Json> lines;
    std::ifstream file(AnalyticsSink::FilePath());
    for (std::string line; std::getline(file, line);) lines.push_back(*Json::Parse(line));
    return lines;
  }
  static void Write(const char* event) { AnalyticsSink::Write("publisher", Json::Map({{"event", Json(event)}})); }
};

TEST_F(AnalyticsSinkTest, LinesWaitForAFlushOrTheInterval) {
  Write("one");
  EXPECT_TRUE(Lines().empty());
  AnalyticsSink::Flush();
  ASSERT_EQ(Lines().size(), 1);
  EXPECT_EQ(Lines()[0]["kit"].AsString(), "publisher");
  EXPECT_EQ(Lines()[0]["event"].AsString(), "one");

  Write("two");
  EXPECT_EQ(Lines().size(), 1);
  // Once the interval has passed, no Flush is needed: by the time Write("three") returns, both
  // "two" and "three" are in the file, 1 + 2 = 3 lines.
  StepSeconds(static_cast<float>(AnalyticsSink::kFlushIntervalSeconds) + 1);
  Write("three");
  ASSERT_EQ(Lines().size(), 3);
  EXPECT_EQ(Lines()[2]["event"].AsString(), "three");
}

TEST_F(AnalyticsSinkTest, APayloadKeepsEachValuesWidthAndItsKeysOrder) {
  AdditionalData payload;
  // The C++ type of each number picks its tag, so the same 5 becomes i32 or i64, while text and
  // flags carry none.
  payload.Set("count", int32_t{5}).Set("balance", int64_t{5}).Set("fps", 59.5f).Set("average", 2.25);
  payload.Set("named", "soft").Set("flag", true).Set("nested", AdditionalData().Set("key", int32_t{1}));
  // Setting a key again replaces its value where it stands: eight values set leave seven members,
  // with "count" still first and now 6.
  payload.Set("count", int32_t{6});
  const Json json = payload.ToTypedJson();
  const struct {
    const char* key;
    const char* expected;
  } cases[] = {{"count", R"({"i32":6})"},         {"balance", R"({"i64":5})"}, {"fps", R"({"f32":59.5})"},
               {"average", R"({"f64":2.25})"},    {"named", R"("soft")"},      {"flag", "true"},
               {"nested", R"({"key":{"i32":1}})"}};
  for (const auto& [key, expected] : cases) EXPECT_EQ(json[key].Dump(), expected) << key;
  ASSERT_EQ(json.AsMembers().size(), 7);
  EXPECT_EQ(json.AsMembers().front().first, "count");
}

}  // namespace
