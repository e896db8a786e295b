#pragma once

#include <optional>

// Which board moves are reported: with n moves per report (10 when n is 0 or less), the move after `old`
// earlier moves of the run is reported when old is a multiple of n: the first move as
// "pb_gk_switch_report_f" with count 1, later ones as "pb_gk_switch_report" with the new count.
struct SwitchReportEvent {
  const char* eventId;
  int count;
};

inline std::optional<SwitchReportEvent> switchReportFor(int old, int n) {
  if (n <= 0) n = 10;
  if (old % n != 0) return std::nullopt;
  const int count = old + 1;
  if (count == 1) return SwitchReportEvent{"pb_gk_switch_report_f", 1};
  return SwitchReportEvent{"pb_gk_switch_report", count};
}
