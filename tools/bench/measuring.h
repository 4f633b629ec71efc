// Clocks, memory and the statistics of a series.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Milliseconds since some fixed moment.
double WallMs();
double ThreadMs();   // Processor time of the caller, which leaves out the software rasteriser's threads.
double ProcessMs();  // Processor time of all threads, since the process began.

// SPA_BENCH_SLOW_MS names the frames and calls to find in a profile: those longer, with their span on the monotonic
// clock, which is the one that perf record -k CLOCK_MONOTONIC stamps its samples with. Infinite where it is not set.
double SlowMs();

double ResidentMegabytes();
// How often the system has taken the calling thread off its processor for other work. Such a frame pays for caches
// that the other work emptied: on a busy machine its processor time rises although the game does no more.
long TimesSwitchedOut();

// What the system counts of the calling thread: the pages it touched for the first time, and how often other work
// took its processor. The difference of two tells what happened between them.
struct ThreadUsage {
  static ThreadUsage Now();
  ThreadUsage operator-(const ThreadUsage& earlier) const {
    return {pageFaults - earlier.pageFaults, switchedOut - earlier.switchedOut};
  }
  long pageFaults = 0, switchedOut = 0;
};

// The time that the host has taken from the processor that the calling thread is on, by the guest kernel's count in
// its ticks: a guest still charges such time, as processor time, to the thread that ran when the host took the
// processor away. The difference of two tells what was taken between them, where the thread stayed on one processor.
struct StolenTicks {
  static StolenTicks Now();
  int processor = -1;
  long ticks = 0;
};

class Series {
 public:
  void Add(double value) { values_.push_back(value); }
  void Time(const std::function<void()>& work);
  size_t Count() const { return values_.size(); }
  double Last() const { return values_.back(); }
  // These throw for an empty series.
  double Percentile(double share) const;
  double Median() const { return Percentile(0.5); }
  double Max() const { return Percentile(1); }
  // Half the distance between the quartiles: how far one sample typically lies from the median, which one busy
  // moment of the machine hardly moves.
  double Spread() const { return (Percentile(0.75) - Percentile(0.25)) / 2; }

 private:
  std::vector<double> values_;
};

// One "name value" line, or "name value ±spread" for the median of a series.
void Report(std::string_view name, double value);
void Report(std::string_view name, const Series& series);

// The same work, run once in each of so many new processes of this program with these arguments: its figures are the
// lines that each prints, kept by name, so that a time counted from a process's start can have a median too.
std::map<std::string, Series> RunInNewProcesses(int times, const std::vector<std::string>& arguments);
