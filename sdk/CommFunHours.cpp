/*
 * Tells whether the hour of a given time differs from the server's present hour.
 */
#include "sdk/CommFun.h"
#include "sdk/time/DataTimeHelper.h"

bool CommFun::isHourly(std::int64_t enterTime) {
  return DataTimeHelper::GetTimeBySec(enterTime).hour != DataTimeHelper::ServerTimeDate().hour;
}
