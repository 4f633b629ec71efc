// spa-fuzz TARGET CORPUS [libFuzzer's options]: feeds damaged data to one reader. The corpus folder is seeded first.
// What it finds goes to fuzz-findings/TARGET/ beside the program, unless -artifact_prefix says otherwise.
#include <fstream>

#include "drive/driven_game.h"
#include "fuzz/targets.h"
#include "platform/storage/temporary_folder.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*callback)(const uint8_t* data, size_t size));

namespace {

struct Session {
  TemporaryFolder data;
  DrivenGame game{{.dataFolder = data.Path()}};
};
std::unique_ptr<Session> session;

}  // namespace

int main(int argc, char** argv) {
  DrivenGame::MakeRepeatable(1);
  session = std::make_unique<Session>();
  const std::vector<FuzzTarget> targets = FuzzTargets(session->game);
  // libFuzzer ends the process with exit(), past main's locals. The game is quit before that, so that what it holds
  // is freed rather than left to the leak checker as cycles, and its data folder goes with it. Registered once the
  // game has started, this runs before the libraries that it started tidy themselves away.
  std::atexit([] { session.reset(); });
  static const auto target = std::ranges::find(targets, argc > 2 ? argv[1] : "", &FuzzTarget::name);
  if (target == targets.end()) {
    fmt::print(stderr, "usage: spa-fuzz TARGET CORPUS [OPTIONS], where TARGET is one of:\n");
    for (const FuzzTarget& known : targets) fmt::print(stderr, "  {}\n", known.name);
    return 2;
  }

  // A file in place of the folder replays a finding.
  if (const std::filesystem::path corpus = argv[2]; !is_regular_file(corpus)) {
    create_directories(corpus);
    for (int index = 0; const std::string& seed : target->seeds)
      std::ofstream(corpus / fmt::format("seed-{}", index++)) << seed;
  }

  // libFuzzer writes its findings into the working folder by default, which is often the checkout.
  std::vector<std::string> options(argv + 2, argv + argc);
  if (std::ranges::none_of(options,
                           [](const std::string& option) { return option.starts_with("-artifact_prefix="); })) {
    const std::filesystem::path findings =
        std::filesystem::path(argv[0]).parent_path() / "fuzz-findings" / target->name;
    create_directories(findings);
    options.push_back("-artifact_prefix=" + (findings / "").string());
  }
  std::vector<char*> arguments{argv[0]};
  for (std::string& option : options) arguments.push_back(option.data());
  arguments.push_back(nullptr);
  int count = static_cast<int>(arguments.size()) - 1;
  char** values = arguments.data();
  return LLVMFuzzerRunDriver(&count, &values, [](const uint8_t* bytes, size_t size) {
    target->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
  });
}
