#include "bench/measuring.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

static double Read(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double WallMs() { return Read(CLOCK_MONOTONIC); }
double ThreadMs() { return Read(CLOCK_THREAD_CPUTIME_ID); }
double ProcessMs() { return Read(CLOCK_PROCESS_CPUTIME_ID); }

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
  std::vector<double> values = values_;
  const auto wanted = values.begin() + static_cast<ptrdiff_t>(share * (values.size() - 1));
  std::ranges::nth_element(values, wanted);
  return *wanted;
}

void Report(std::string_view name, double value) {
  fmt::print("{} {:.4g}\n", name, value);
  std::fflush(stdout);
}
