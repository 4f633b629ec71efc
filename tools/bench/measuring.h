// Clocks, memory and the statistics of a series.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Milliseconds since some fixed moment.
double WallMs();
double ThreadMs();   // Processor time of the caller, which leaves out the software rasteriser's threads.
double ProcessMs();  // Processor time of all threads, since the process began.

double ResidentMegabytes();

class Series {
 public:
  void Add(double value) { values_.push_back(value); }
  void Time(const std::function<void()>& work);
  size_t Count() const { return values_.size(); }
  // These throw for an empty series.
  double Percentile(double share) const;
  double Median() const { return Percentile(0.5); }
  double Max() const { return Percentile(1); }

 private:
  std::vector<double> values_;
};

void Report(std::string_view name, double value);
