// The fill of a bar whose milestones are spaced evenly, shared by the win streak and its buff.
#pragma once

#include <algorithm>
#include <ranges>

// Each milestone takes an equal share of the bar whatever its points: the milestones passed fill theirs, the next
// one its part from the milestone before, counted in points. Milestones need points counted from the start.
template <std::ranges::range Milestones>
float OverallProgress(const Milestones& milestones, int points) {
  const auto count = std::ranges::distance(milestones);
  if (count == 0) return 0;
  float sum = 0;
  int previous = 0;
  for (const auto& milestone : milestones) {
    if (points >= milestone.requiredPoint) {
      sum += 1;
      previous = milestone.requiredPoint;
      continue;
    }
    const int span = milestone.requiredPoint - previous;
    if (span > 0) sum += std::clamp(static_cast<float>(points - previous) / static_cast<float>(span), 0.0f, 1.0f);
    break;
  }
  return std::clamp(sum / static_cast<float>(count), 0.0f, 1.0f);
}
