/*
 * Defines the shared counters, which start at zero, and registers a Board-layer hook that resets
 * them.
 */
#include "board/model/BusyCounters.h"
#include "platform/engine/Reset.h"

int BusyCounters::movingCount = 0;
int BusyCounters::ClearningCount = 0;
int BusyCounters::boomCount = 0;
int BusyCounters::collectTarget = 0;
std::uint64_t BusyCounters::changes = 0;

namespace {
// The reset raises changes instead of zeroing it.
const engine::ResetHook resetCounters{"board.BusyCounters", engine::ResetLayer::Board, [] { BusyCounters::reset(); }};
}  // namespace
