/*
 * Turns a text script into a time-ordered list of input events and plays it back against a clock.
 * parse() hands each line to parseLine, which expands taps and drags into plain pointer events,
 * and collects errors with their line numbers instead of stopping at the first. After the last
 * line the events are sorted by time. ScriptPlayer relies on that order, because it only moves an
 * index forward through the list.
 */
#include "platform/ui/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

namespace ui {
namespace {

constexpr double kDragStep = 1.0 / 60.0;
constexpr double kLongestDrag = 60.0;  // seconds; a longer drag is a typing slip, not a gesture

// Reads numbers strictly: "12", "0.5", "-3"; rejects "12abc", inf and nan.
bool readNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  std::size_t used = 0;
  try {
    // stod throws when the word holds no number or one beyond the range of a double; both count as
    // unreadable. It also accepts a numeric prefix, so the length check below is what rejects
    // "12abc".
    out = std::stod(word, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == word.size() && std::isfinite(out);
}

bool readPoint(std::istringstream& in, float& x, float& y) {
  double a = 0, b = 0;
  if (!readNumber(in, a) || !readNumber(in, b)) return false;
  x = static_cast<float>(a);
  y = static_cast<float>(b);
  return true;
}

// Letters, digits, '-', '_' and '.', not starting with '.', ending in ".png": never a path.
bool isPlainPngName(const std::string& name) {
  constexpr std::string_view kSuffix = ".png";
  // The size check uses <= so that a bare ".png" with no name before it is refused.
  if (name.size() <= kSuffix.size() || name.front() == '.') return false;
  if (name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    // Slashes and backslashes fail this test.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
}

// One line's events, or an error text.
std::string parseLine(const std::string& line, std::vector<ScriptEvent>& out) {
  std::istringstream in(line);
  std::string word;
  // A blank or comment-only line is not an error: it returns no error text and adds no events.
  if (!(in >> word)) return {};
  if (word != "at") return "expected 'at <seconds>'";
  double time = 0;
  if (!readNumber(in, time) || time < 0) return "expected a time of zero or more seconds after 'at'";
  std::string command;
  if (!(in >> command)) return "expected a command after the time";
  using Kind = ScriptEvent::Kind;
  ScriptEvent event{time, Kind::PointerDown, 0, 0, {}};
  if (command == "tap") {
    if (!readPoint(in, event.x, event.y)) return "tap needs x y";
    // A tap is a press and a release at the same time and place; they stay in this order because
    // the later sort is stable.
    out.push_back(event);
    event.kind = Kind::PointerUp;
    out.push_back(event);
  } else if (command == "down" || command == "move" || command == "up") {
    if (!readPoint(in, event.x, event.y)) return command + " needs x y";
    event.kind = command == "down" ? Kind::PointerDown : command == "move" ? Kind::PointerMove : Kind::PointerUp;
    out.push_back(event);
  } else if (command == "drag") {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double seconds = 0;
    if (!readPoint(in, x1, y1) || !readPoint(in, x2, y2) || !readNumber(in, seconds))
      return "drag needs x1 y1 x2 y2 seconds";
    if (seconds < 0 || seconds > kLongestDrag) return "drag time must be between 0 and 60 seconds";
    // A drag of 0.25 s gives 15 moves. The minimum of one keeps a drag of 0 seconds from dividing
    // by zero below and still moves the pointer to the end point.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / kDragStep)));
    out.push_back({time, Kind::PointerDown, x1, y1, {}});
    for (int i = 1; i <= steps; ++i) {
      // The fraction comes from the step index, so rounding does not add up, and the last step is
      // exactly 1: the final move lands on x2 y2 at the time of the release.
      const float f = static_cast<float>(i) / static_cast<float>(steps);
      out.push_back({time + seconds * f, Kind::PointerMove, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f, {}});
    }
    out.push_back({time + seconds, Kind::PointerUp, x2, y2, {}});
  } else if (command == "key") {
    if (!(in >> event.key)) return "key needs a key name";
    event.kind = Kind::Key;
    out.push_back(event);
  } else if (command == "shot") {
    if (!(in >> event.key)) return "shot needs a file name";
    if (!isPlainPngName(event.key)) return "shot needs a plain file name ending in .png";
    event.kind = Kind::Screenshot;
    out.push_back(event);
  } else {
    return "unknown command '" + command + "'";
  }
  std::string extra;
  // By now the command's events are already in out, so the caller must discard them when an error
  // comes back.
  if (in >> extra) return "unexpected '" + extra + "' at the end";
  return {};
}

}  // namespace

InputScript InputScript::parse(const std::string& text) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // The comment is cut before parsing, while the line still counts towards the numbers used in
    // error messages.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    // Events are gathered per line, so a line such as "at 1 tap 5 5 9" adds its error but none of
    // its events.
    std::vector<ScriptEvent> events;
    const std::string error = parseLine(line, events);
    if (!error.empty()) {
      script.errors.push_back("line " + std::to_string(number) + ": " + error);
      continue;
    }
    script.events.insert(script.events.end(), events.begin(), events.end());
  }
  // Lines may be out of order and drags may overlap later lines: a tap at 2.1 falls among the
  // moves of a drag that runs from 2.0 to 2.25.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return script;
}

InputScript InputScript::load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    InputScript script;
    script.errors.push_back("cannot read " + path);
    return script;
  }
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str());
}

std::vector<ScriptEvent> ScriptPlayer::take(double now) {
  // Stops at the first event later than now, so a slow frame receives all the events it passed at
  // once, in order.
  std::vector<ScriptEvent> due;
  while (next_ < events_.size() && events_[next_].time <= now) due.push_back(events_[next_++]);
  return due;
}

}  // namespace ui
