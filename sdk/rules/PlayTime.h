#pragma once

#include "sdk/time/SdkClock.h"

// The play-time rules for players under age.
namespace sdk::rules {

// Seconds of unverified play, counted in total across runs, after which the unverified prompt shows.
inline constexpr int kUnverifiedPlaySeconds = 3600;

// The unverified limit is reached once the stored count before this second, plus this second, is at the limit.
inline bool unverifiedPlayOver(int countedBefore) {
  return countedBefore + 1 >= kUnverifiedPlaySeconds;
}

// A verified minor may play on Friday, Saturday and Sunday from 20:00 to 20:59 (the server's local time).
inline bool minorMayPlayAt(const sdk::clock::DateTime& local) {
  const bool weekend = local.weekday == 5 || local.weekday == 6 || local.weekday == 0;
  return weekend && local.hour == 20;
}

}  // namespace sdk::rules
