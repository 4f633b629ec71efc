/*
 * Decides what trouble a call meets and how late its answer comes, and keeps a tally of the calls.
 * Rules and delays are two separate lists, each searched in the order of adding, and the first
 * entry that matches and has uses left is taken. The tally outlives Clear, which empties just the
 * two lists.
 */
#include "local_server/faults.h"

namespace local_server {

void Faults::Add(std::string call, Fault fault, int times) {
  rules_.push_back({std::move(call), fault, times, "<html>Welcome to the hotel's network</html>"});
}

void Faults::Answer(std::string call, std::string body, int times) {
  rules_.push_back({std::move(call), Fault::Garbage, times, std::move(body)});
}

void Faults::Delay(std::string call, float seconds, int times) { delays_.push_back({std::move(call), seconds, times}); }

int Faults::CountOf(std::string_view call) const {
  int total = 0;
  for (const auto& [name, count] : counts_) {
    if (name.find(call) != name.npos) total += count;
  }
  return total;
}

int Faults::CountOfExactly(std::string_view call) const {
  const auto found = counts_.find(std::string(call));
  return found == counts_.end() ? 0 : found->second;
}

std::vector<std::string> Faults::CallsMet() const {
  std::vector<std::string> names;
  for (const auto& [name, count] : counts_) names.push_back(name);
  return names;
}

std::optional<Faults::Rule> Faults::Meet(std::string_view name) {
  // The call is counted before the rules are searched, so that calls which meet no trouble count
  // too.
  ++counts_[std::string(name)];
  for (Rule& rule : rules_) {
    // A spent rule stays in the list with zero uses and is passed over. After Add("get_time",
    // Fault::Hang, 1) and Add("", Fault::Refuse), the first "get_time" hangs and the second is
    // refused.
    if (rule.times == 0 || name.find(rule.call) == name.npos) continue;
    --rule.times;
    return rule;
  }
  return std::nullopt;
}

float Faults::TakeDelay(std::string_view name) {
  for (Lateness& delay : delays_) {
    if (delay.times == 0 || name.find(delay.call) == name.npos) continue;
    --delay.times;
    return delay.seconds;
  }
  return 0;
}

}  // namespace local_server
