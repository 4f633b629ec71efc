// The framework's analytics manager: the install's tracking id, the crash reporter's share of the log, and the
// support desk's notice of new answers.

#include "services/tracking/tracking_manager.h"
#include "data/save/save_data_manager.h"
#include "framework/zoq.h"
#include "platform/sdk/sdks.h"
#include "support/game_test.h"

namespace {

// Tests the analytics manager mostly on instances made inside each test, with the booted game
// supplying the save store for the tracking id. Log entries and support notices are fed in by
// direct calls, and the results are read from the store, the crash reporter and the manager's
// callbacks.
class TrackingManagerTest : public GameTest {};

TEST_F(TrackingManagerTest, ABlankTrackingIdIsReplacedAndKept) {
  Boot();
  // An id made only of spaces, tabs or line breaks counts as blank, just like an empty one.
  for (const char* blank : {"", "   ", "\t\n"}) {
    Zoq::Save()->SetString("deviceId", blank);
    TrackingManager manager;
    manager.InitTrackingId();
    EXPECT_EQ(manager.GetTrackingId().size(), 36) << "for \"" << blank << "\"";
    EXPECT_EQ(Zoq::Save()->GetString("deviceId"), manager.GetTrackingId());
  }
  // A new manager takes over the id already stored, so the id outlives the object that made it.
  TrackingManager again;
  again.InitTrackingId();
  EXPECT_EQ(again.GetTrackingId(), Zoq::Save()->GetString("deviceId"));
}

TEST_F(TrackingManagerTest, OnlyErrorsReachTheCrashReporterAndOnlyExceptionsTheGame) {
  TrackingManager manager;
  std::vector<std::string> heard;
  manager.onError = [&](const std::string& header, const std::string&) { heard.push_back(header); };
  CrashReporter& reporter = CrashReporter::Default();
  // The reporter is shared, so only the growth of its list is compared.
  const size_t before = reporter.NonFatals().size();
  manager.ErrorHandler("just saying", "", TrackingLogType::Log);
  manager.ErrorHandler("careful", "", TrackingLogType::Warning);
  EXPECT_EQ(reporter.NonFatals().size(), before);
  manager.ErrorHandler("broken", "at a()", TrackingLogType::Error);
  EXPECT_EQ(reporter.NonFatals().size(), before + 1);
  EXPECT_TRUE(heard.empty());
  manager.ErrorHandler("thrown", "at b()", TrackingLogType::Exception);
  EXPECT_EQ(reporter.NonFatals().size(), before + 2);
  // The game hears the header with the kind of log entry appended.
  EXPECT_EQ(heard, std::vector<std::string>{"thrown_Exception"});
  EXPECT_NE(reporter.NonFatals().back().log.find("at b()"), std::string::npos);
}

TEST_F(TrackingManagerTest, OnlyACountAboveNoneTellsOfNewAnswers) {
  TrackingManager manager;
  int notices = 0;
  manager.onReceivedSupportNotification = [&] { ++notices; };
  // The whole text must be a number above zero, so "2x" is refused despite its leading digit.
  for (const char* count : {"0", "", "two", "-1", "2x"}) manager.OnDidReceiveNotificationCount(count);
  EXPECT_EQ(notices, 0);
  manager.OnDidReceiveNotificationCount("2");
  EXPECT_EQ(notices, 1);
}

}  // namespace
