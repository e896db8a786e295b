#include "board/model/BusyCounters.h"

int BusyCounters::movingCount = 0;
int BusyCounters::ClearningCount = 0;
int BusyCounters::boomCount = 0;
int BusyCounters::collectTarget = 0;
