#include "platform/sdk/notification_center.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "platform/platform.h"
#include "platform/storage/atomic_file.h"

extern char** environ;

using NotificationCenter::Notification;

namespace {

constexpr const char* kScheduleFile = "notifications.json";
constexpr float kCheckEverySeconds = 1;

struct CenterState {
  std::vector<NotificationCenter::Channel> channels;
  std::optional<std::vector<Notification>> schedule;  // Read from the data folder when first needed.
  bool foreground = true;
  bool ticking = false;
  Signal<const Notification&> delivered;
};

CenterState center;
const ResetHook kReset = ResetHook::For(center);

std::filesystem::path ScheduleFile() { return Platform::DataFolder() / kScheduleFile; }

std::vector<Notification>& Schedule() {
  if (center.schedule) return *center.schedule;
  std::ifstream stream(ScheduleFile());
  std::ostringstream text;
  if (stream) text << stream.rdbuf();
  // A damaged file loses the reminders, which the next suspension schedules again.
  center.schedule = FromJson<std::vector<Notification>>(text.str()).value_or(std::vector<Notification>());
  return *center.schedule;
}

void SaveSchedule() {
  AtomicFile out(ScheduleFile());
  if (!out.Append(ToJson(Schedule())) || !out.Commit()) Log::Warning("Cannot keep the notification schedule");
}

// Finds the program on the PATH, as a shell would, so that nothing is run through one.
std::optional<std::string> FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::istringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

// Through the desktop's notification service, when a session has one. The texts go as arguments, never through a
// shell, so whatever they hold is only shown.
void ShowOnDesktop(const Notification& notification) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const auto program = FindProgram("notify-send");
  if (!program) return;
  std::vector<std::string> arguments = {*program, "--app-name=Talvenia Spa", "--", notification.title,
                                        notification.body};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program->c_str(), nullptr, nullptr, argv.data(), environ) != 0) return;
  int status = 0;
  waitpid(child, &status, 0);
}

void DeliverDue() {
  auto& schedule = Schedule();
  const DateTime now = WallClock::Now();
  std::vector<Notification> due;
  std::erase_if(schedule, [&](const Notification& notification) {
    if (notification.deliveryTime > now) return false;
    due.push_back(notification);
    return true;
  });
  if (due.empty()) return;
  SaveSchedule();
  for (const Notification& notification : due) {
    // A phone delivers quietly to a game on the screen.
    if (!center.foreground) ShowOnDesktop(notification);
    Post([notification] { center.delivered(notification); });
  }
}

// Delivers what falls due while the game runs, and learns from the system when the game goes to the background.
class NotificationTicker : public Component {
  void OnApplicationPause(bool paused) override { center.foreground = !paused; }
  void OnUpdate() override {
    sinceCheck += Frame::RealDeltaTime();
    if (sinceCheck < kCheckEverySeconds) return;
    sinceCheck = 0;
    DeliverDue();
  }
  float sinceCheck = 0;
};

void StartTicking() {
  if (std::exchange(center.ticking, true)) return;
  SceneObject::Create("NotificationCenter")->AddComponent<NotificationTicker>();
}

}  // namespace

namespace NotificationCenter {

void RegisterChannel(const Channel& channel) {
  std::erase_if(center.channels, [&](const Channel& known) { return known.id == channel.id; });
  center.channels.push_back(channel);
}

Task<bool> RequestPermission() {
  co_await NextFrame();
  co_return true;
}

void Send(const Notification& notification) {
  auto& schedule = Schedule();
  if (notification.id) {
    std::erase_if(schedule, [&](const Notification& known) { return known.id == notification.id; });
  }
  schedule.push_back(notification);
  std::ranges::stable_sort(schedule, {}, &Notification::deliveryTime);
  SaveSchedule();
  StartTicking();
}

void CancelAll() {
  Schedule().clear();
  SaveSchedule();
}

void SetForeground(bool foreground) { center.foreground = foreground; }

std::vector<Notification> Scheduled() { return Schedule(); }

Signal<const Notification&>& Delivered() { return center.delivered; }

}  // namespace NotificationCenter
