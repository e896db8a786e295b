#pragma once

#include <any>
#include <string>
#include <vector>

// The headless harness's record of what a run did that the player would see or the SDK would hear: sounds
// and music, game events, score awards, SDK calls and screens opened, one line each, in order. Two runs of
// one level with one seed and one input give the same lines.
namespace boardtest {

class EventTrace {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }

  // Lines that start with the prefix, in order.
  std::vector<std::string> matching(const std::string& prefix) const;
  bool contains(const std::string& line) const;
  std::string text() const;

  // Listens to the game events that the board sends to the screens and the cash rewards.
  void listenToGameEvents();

  // An event argument as text: numbers, a mascot state, a point; empty for anything else.
  static std::string argumentText(const std::any& argument);

 private:
  std::vector<std::string> lines_;
};

}  // namespace boardtest
