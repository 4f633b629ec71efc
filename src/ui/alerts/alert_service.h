// Shows floating alerts, each text at most once at a time.
#pragma once

#include "engine/core/task.h"
#include "ui/alerts/alert_type.h"
#include "ui/widgets/string_hash.h"

class AlertService {
 public:
  // Takes the final text, not a copy key. Ends when the alert's time is up, or at once if that text is showing.
  Task<> ShowGameAlert(std::string title, AlertType type, float duration = 3);
  // Takes an alert away before its time, once what it said no longer holds; the same text may then show again.
  void WithdrawGameAlert(const std::string& title);

 private:
  std::vector<StringHash> inProgress;
};
