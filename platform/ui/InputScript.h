#pragma once

#include <string>
#include <vector>

namespace ui {

// One low-level input event of a script, at a time in seconds from the start of the run.
// Positions are screen pixels with the origin at the top left, as in a screenshot.
struct ScriptEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Screenshot };
  double time = 0;
  Kind kind = Kind::PointerDown;
  float x = 0, y = 0;
  std::string key;  // Key events: "escape", "back", ...; Screenshot events: the file name

  friend bool operator==(const ScriptEvent&, const ScriptEvent&) = default;
};

// A text file of timed taps and drags for headless runs, one command a line:
//   at 1.5 tap 450 800
//   at 2.0 drag 100 900 300 900 0.25     (from, to, over seconds; moves every 1/60 s)
//   at 2.5 down 100 900 | move 120 900 | up 120 900
//   at 3.0 key escape
//   at 4.0 shot title.png                 (a PNG of that frame; a plain file name ending in .png)
// Blank lines and text after '#' are ignored.
struct InputScript {
  std::vector<ScriptEvent> events;  // in time order; events of one time keep the file's order
  std::vector<std::string> errors;  // "line N: ...", one per line that was not understood

  static InputScript parse(const std::string& text);
  static InputScript load(const std::string& path);
};

// Hands out a script's events as the run's clock passes them.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

  // The events with a time up to `now` that were not handed out yet.
  std::vector<ScriptEvent> take(double now);
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace ui
