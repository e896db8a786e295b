#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/InputScript.h"

namespace app {

// What the player sees and does: the window (or an offscreen surface when headless), the UI drawn into
// it each frame, input from the window or from a script, the audio device, and the screenshot at the end.
// A window is as large as the display's usable area lets it be at 9:16, up to width x height, and keeps that
// size for the run; headless, the surface is width x height.
struct PresentationOptions {
  bool headless = true;
  int width = 720;
  int height = 1280;
  std::string screenshotFile;           // written from the last frame drawn
  std::string shotFolder = ".";         // where a script's "shot NAME.png" frames are written
  std::vector<ui::ScriptEvent> script;  // timed taps and drags (see ui::InputScript), checked by the caller
  std::string bootTemplate;             // shown at start; empty: none
};

class Presentation {
 public:
  // Nothing (and a log line) when neither a window nor an offscreen surface can be made.
  static std::unique_ptr<Presentation> start(const PresentationOptions& options);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // Whether frames are drawn; a minimised window is not. The game runs on either way.
  void setDrawing(bool drawing);

  // Writes the screenshot when one was asked for; false when it could not be written.
  bool finish();

 private:
  struct Parts;
  explicit Presentation(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace app
