#include "core/util/Commonfun.h"

std::string Commonfun::IntChooseTime3(int seconds) {
  if (seconds <= 86400) return IntChooseTime(seconds);
  return std::to_string(seconds / 86400) + "D " + IntChooseTime(seconds % 86400);
}

std::string Commonfun::GetTime2(int unixSeconds) {
  return formatUtc8(unixSeconds, "yyyy-MM-dd HH:mm");
}
std::string Commonfun::GetTime3(int unixSeconds) {
  return formatUtc8(unixSeconds, "yyyy-MM-dd HH:mm:ss");
}
int Commonfun::GetTimeStamp() {
  return localWallClockSeconds();
}

int Commonfun::TimestampToDay(int unixSeconds) {
  return static_cast<int>((static_cast<long long>(unixSeconds) + 28800) / 86400);
}
