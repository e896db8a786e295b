/*
 * Connects the engine's frame loop to a window or an offscreen surface. An Input hook turns SDL
 * and script events into UI events, a Render hook draws, saves the script's shots and presents,
 * and an EndOfFrame hook advances the audio. start builds the Parts that the first two hooks work
 * on and hands them to the Presentation, which must therefore outlive the loop. finish writes the
 * final screenshot and needs the renderer, so it has to be called before the Presentation is
 * destroyed.
 */
#include "app/Presentation.h"

#include <filesystem>

#include "app/WindowSize.h"

#include "platform/engine/Frame.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/media/Audio.h"
#include "platform/media/NullAudioBackend.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sdl.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace app {
namespace {

// Hooks are added and removed by these names, so both places must use the same constant.
constexpr const char* kInputHook = "app.input";
constexpr const char* kRenderHook = "app.render";
constexpr const char* kAudioHook = "app.audio";

std::string keyName(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(key);
  // The unsigned parameter matters: std::tolower is undefined for the negative values that bytes
  // of a non-ASCII key name can have as plain char.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

// Lives on the heap and is never moved, because the Input and Render hooks keep a raw pointer to
// it.
struct Presentation::Parts {
  PresentationOptions options;
  std::unique_ptr<media::SdlVideo> video;
  std::unique_ptr<media::Renderer> renderer;
  std::unique_ptr<ui::UiRenderer> ui;
  // Empty when the options bring no script events; feedInput then handles the window alone.
  std::optional<ui::ScriptPlayer> script;
  std::vector<std::string> pendingShots;  // file names asked by this frame's script, written once it is drawn
  // True from a pointerDown sent for the window's mouse until its pointerUp; script events neither
  // read nor change it.
  bool leftPressed = false;
  bool drawing = true;
  // The last position of the window's mouse in screen points, kept for a release that arrives
  // without coordinates.
  engine::Vec2 lastPointer{};

  ~Parts() {
    // The hooks go first, since they use the members freed below. The UI renderer holds a
    // reference to the renderer and must go before it, and the video goes last, after the audio
    // backend. An early return from start also ends here, before any hook was added and perhaps
    // without a renderer.
    engine::removeFrameHook(engine::FramePhase::Input, kInputHook);
    engine::removeFrameHook(engine::FramePhase::Render, kRenderHook);
    engine::removeFrameHook(engine::FramePhase::EndOfFrame, kAudioHook);
    ui.reset();
    renderer.reset();
    media::setAudioBackend(nullptr);
    video.reset();
  }

  // Window events and script events become UI input, in screen points.
  void feedInput() {
    // An offscreen run skips the SDL queue, but the script below still plays.
    if (renderer->sdlWindow()) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        switch (event.type) {
          case SDL_QUIT:
            engine::quit();
            break;
          // Only the left button presses; the others and a second press while held do nothing.
          case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !leftPressed) {
              leftPressed = true;
              lastPointer = ui::fromTopLeft(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
              ui::EventSystem::pointerDown(lastPointer);
            }
            break;
          case SDL_MOUSEBUTTONUP:
            // A release without a matching press is dropped, such as the one that arrives after a
            // focus loss has already ended the press.
            if (event.button.button == SDL_BUTTON_LEFT && leftPressed) {
              leftPressed = false;
              lastPointer = ui::fromTopLeft(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
              ui::EventSystem::pointerUp(lastPointer);
            }
            break;
          case SDL_MOUSEMOTION:
            lastPointer = ui::fromTopLeft(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            ui::EventSystem::pointerMove(lastPointer);
            break;
          case SDL_WINDOWEVENT:
            // A minimised window draws nothing and is the desktop's paused app; restoring it resumes.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
              drawing = false;
              // Minimising can bring a focus loss as well; whichever event comes first pauses the
              // app, and the check keeps the other from pausing it again.
              if (!engine::applicationPaused()) engine::setApplicationPaused(true);
            }
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
              drawing = true;
              if (engine::applicationPaused()) engine::setApplicationPaused(false);
            }
            // A press the window will not see released (focus taken mid-drag) ends where the pointer was.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && leftPressed) {
              // Cleared before the release is sent, so that a late button-up for the same press is
              // ignored. The release also goes out before the pause that the same event causes
              // below.
              leftPressed = false;
              ui::EventSystem::pointerUp(lastPointer);
            }
            // Focus is the desktop's foreground: losing it pauses the app (the SDK's pause, the app-open
            // ad's background), gaining it resumes.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !engine::applicationPaused())
              engine::setApplicationPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && engine::applicationPaused())
              engine::setApplicationPaused(false);
            break;
          case SDL_KEYDOWN:
            // Auto-repeat of a held key is dropped, so one press gives one keyDown.
            if (!event.key.repeat) ui::EventSystem::keyDown(keyName(event.key.keysym.sym));
            break;
          case SDL_TEXTINPUT:
            ui::EventSystem::textInput(event.text.text);
            break;
          default:
            break;
        }
      }
    }
    if (!script) return;
    // The script is given unscaled time, so a changed time scale in the game does not shift its
    // events.
    for (const ui::ScriptEvent& e : script->take(engine::time::unscaledTime())) {
      const engine::Vec2 p = ui::fromTopLeft(e.x, e.y);
      switch (e.kind) {
        case ui::ScriptEvent::Kind::PointerDown:
          ui::EventSystem::pointerDown(p);
          break;
        case ui::ScriptEvent::Kind::PointerMove:
          ui::EventSystem::pointerMove(p);
          break;
        case ui::ScriptEvent::Kind::PointerUp:
          ui::EventSystem::pointerUp(p);
          break;
        case ui::ScriptEvent::Kind::Key:
          ui::EventSystem::keyDown(e.key);
          break;
        case ui::ScriptEvent::Kind::Screenshot:
          // For a screenshot event, key carries the file name. Nothing is written yet: the Render
          // hook does that once this frame is drawn, so the picture can show the effect of the
          // frame's input.
          pendingShots.push_back(e.key);
          break;
      }
    }
  }

  void saveScriptShots() {
    for (const std::string& name : pendingShots) {
      // An absolute name replaces shotFolder, as the path operator defines it.
      const std::string path = (std::filesystem::path(options.shotFolder) / name).string();
      if (renderer->saveScreenshot(path))
        engine::logInfo("Screenshot written to " + path);
      else
        engine::logError("Screenshot could not be written to " + path);
    }
    // Names that failed are cleared too, so a failure is logged once and not tried again on the
    // next frame.
    pendingShots.clear();
  }

  bool saveScreenshot() {
    if (renderer->saveScreenshot(options.screenshotFile)) return true;
    engine::logError("Screenshot could not be written to " + options.screenshotFile);
    return false;
  }
};

Presentation::Presentation(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here, where Parts is complete, because unique_ptr needs the full type to delete it.
Presentation::~Presentation() = default;

std::unique_ptr<Presentation> Presentation::start(const PresentationOptions& options) {
  auto parts = std::make_unique<Parts>();
  parts->options = options;
  parts->video = std::make_unique<media::SdlVideo>(options.headless);
  if (!parts->video->ok()) return nullptr;
  if (!options.headless) {
    SDL_Rect usable{0, 0, -1, -1};
    // A failed query resets the rectangle, so windowSizeFor gets -1 by -1 and not whatever the
    // call may have left.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, -1, -1};
    PixelSize size = windowSizeFor(usable.w, usable.h);
    // Each side is capped on its own: a size of 900 x 1600 with options of 720 x 1280 opens at 720
    // x 1280.
    size = {std::min(size.width, options.width), std::min(size.height, options.height)};
    parts->renderer = media::Renderer::window("match3", size.width, size.height);
    if (parts->renderer) {
      engine::logInfo("window: " + std::to_string(size.width) + " x " + std::to_string(size.height));
      SDL_StartTextInput();
    }
  }
  // Also reached when the window could not be opened, so later code asks sdlWindow() and not
  // options.headless whether there is one.
  if (!parts->renderer) parts->renderer = media::Renderer::offscreen(options.width, options.height);
  if (!parts->renderer) return nullptr;
  // Set once: the window cannot be resized, and the canvas scaler is fitted to this size at creation.
  ui::setScreenSize(parts->renderer->width(), parts->renderer->height());

  if (!options.script.empty()) parts->script.emplace(options.script);

  std::unique_ptr<media::AudioBackend> device;
  // Only a windowed run tries the real mixer. Without one, the null backend is installed, so the
  // EndOfFrame hook has a backend to update.
  if (parts->renderer->sdlWindow()) device = media::makeMixerAudioBackend();
  media::setAudioBackend(device ? std::move(device) : std::make_unique<media::NullAudioBackend>());

  Parts* p = parts.get();
  // The input hook goes in ahead of the UI's own, so this frame's events are dispatched this frame.
  engine::addFrameHook(engine::FramePhase::Input, kInputHook, [p] { p->feedInput(); });
  ui::installUi();
  p->ui = std::make_unique<ui::UiRenderer>(*p->renderer);
  engine::addFrameHook(engine::FramePhase::Render, kRenderHook, [p] {
    // A minimised window is still drawn in a frame whose script asked for a shot; otherwise the
    // file would miss that frame.
    if (!p->drawing && p->pendingShots.empty()) return;
    p->ui->drawFrame();
    p->saveScriptShots();
    p->renderer->present();
  });
  engine::addFrameHook(engine::FramePhase::EndOfFrame, kAudioHook,
                       [] { media::audio().update(engine::time::unscaledDeltaTime()); });

  // Comes after the screen size is set and the UI installed, because the boot screen is built
  // against both. A missing template is logged and start still succeeds; an empty name loads
  // nothing, as when the hot updater brings up the first screen.
  if (!options.bootTemplate.empty() && !engine::instantiate(options.bootTemplate))
    engine::logError("Boot screen " + options.bootTemplate + " is missing");
  // Moving the unique_ptr passes on ownership only; the object stays where it is, so the hooks'
  // pointer p remains valid.
  return std::unique_ptr<Presentation>(new Presentation(std::move(parts)));
}

void Presentation::setDrawing(bool drawing) {
  // Minimising and restoring the window write the same flag, so a later restore turns drawing on
  // again.
  parts_->drawing = drawing;
}

bool Presentation::finish() {
  // With no file asked for there is nothing that can fail. A false from the save below becomes
  // exit code 1 in runGame, whereas a failed script shot is only logged.
  if (parts_->options.screenshotFile.empty()) return true;
  return parts_->saveScreenshot();
}

}  // namespace app
