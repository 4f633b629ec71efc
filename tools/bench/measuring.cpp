/*
 * Reads the system's clocks and counters for the scenes, reduces samples to percentiles and prints
 * figures on standard output. RunInNewProcesses starts this same program again and reads such
 * lines back through a pipe, so what Report prints for a single value is also the format that it
 * parses.
 */
#include "bench/measuring.h"

#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

static double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMs() { return Read(CLOCK_MONOTONIC); }
double ThreadMs() { return Read(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMs() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

double SlowMs() {
  const char* ms = std::getenv("SPA_BENCH_SLOW_MS");
  return ms ? std::atof(ms) : std::numeric_limits<double>::infinity();
}

long TimesSwitchedOut() { return ThreadUsage::Now().switchedOut; }

ThreadUsage ThreadUsage::Now() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  // Counts involuntary switches alone; a thread that gives up its processor to wait adds nothing.
  return {usage.ru_minflt + usage.ru_majflt, usage.ru_nivcsw};
}

StolenTicks StolenTicks::Now() {
  StolenTicks now{.processor = sched_getcpu()};
  // The space at the end keeps cpu1 from also matching the line of cpu10.
  const std::string own = fmt::format("cpu{} ", now.processor);
  std::ifstream stat("/proc/stat");
  for (std::string line; std::getline(stat, line);) {
    if (!line.starts_with(own)) continue;
    // The eighth figure after the name is the time stolen from that processor.
    std::istringstream figures(line.substr(own.size()));
    // Each figure overwrites the one before, so the eighth is left; with no matching line the
    // count stays 0.
    for (int figure = 0; figure < 8; ++figure) figures >> now.ticks;
    break;
  }
  return now;
}

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

void Series::Time(const std::function<void()>& work) {
  const double start = WallMs();
  work();
  Add(WallMs() - start);
}

double Series::Percentile(double share) const {
  if (values_.empty()) throw std::runtime_error("nothing was measured");
  // Works on a copy, since nth_element reorders and Last needs the samples as they came.
  std::vector<double> values = values_;
  // The rank is rounded down: for the median of ten samples 0.5 * 9 = 4.5 gives index 4, the fifth
  // smallest. The share must be from 0 to 1.
  const auto wanted = values.begin() + static_cast<ptrdiff_t>(share * (values.size() - 1));
  std::ranges::nth_element(values, wanted);
  return *wanted;
}

void Report(std::string_view name, double value) {
  fmt::print("{} {:.4g}\n", name, value);
  std::fflush(stdout);
}

void Report(std::string_view name, const Series& series) {
  fmt::print("{} {:.4g} \u00b1{:.2g}\n", name, series.Median(), series.Spread());
  std::fflush(stdout);
}

std::map<std::string, Series> RunInNewProcesses(int times, const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>("spa-bench")};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::map<std::string, Series> figures;
  for (int time = 0; time < times; ++time) {
    int lines[2];
    if (pipe(lines) != 0) throw std::runtime_error("no pipe for a measuring process");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, lines[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, lines[0]);
    pid_t child = 0;
    int status = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held its own writing end open, the reading below would never come to the
    // end.
    close(lines[1]);
    std::string printed;
    char buffer[512];
    // Reads to the end before waiting, as a child that filled the pipe would otherwise block and
    // never exit.
    for (ssize_t read = 0; (read = ::read(lines[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, read);
    close(lines[0]);
    if (status == 0) waitpid(child, &status, 0);
    // Holds either the spawn's error or the child's wait status.
    if (status != 0) throw std::runtime_error("a measuring process failed");
    std::istringstream figureLines(printed);
    std::string name;
    double value = 0;
    while (figureLines >> name >> value) figures[name].Add(value);
  }
  return figures;
}
