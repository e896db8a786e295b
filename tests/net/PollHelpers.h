#pragma once

#include "platform/net/HttpClient.h"

#include <chrono>
#include <functional>

namespace nettest {

// Polls until `done` holds or `limit` passes; false on time-out.
inline bool pollUntil(net::HttpClient& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    client.waitAndPoll(std::chrono::milliseconds(10));
  }
  return true;
}

inline bool pollUntilIdle(net::HttpClient& client, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  return pollUntil(
      client, [&] { return client.pending() == 0; }, limit);
}

}  // namespace nettest
