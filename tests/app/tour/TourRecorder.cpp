// Records the tour of the screens as an input script: it runs the game headless as the program does, plays
// it from inside as a person would (taps on the buttons where they are, swaps the hint search offers) and
// writes every event it made, with its time, so that the program replays the same run from the script.
//
//   tour_recorder OUT.txt SETTINGS.json [SEED]
//
// SETTINGS.json is tests/app/tour/tour-settings.json: a debug build's switches that skip the video ads, so that
// an empty booster opens its purchase dialog instead of playing an ad.
// The tour: the title, the level intro, the tutorial, the HUD mid-level, the win dialog, then on the next level
// the pause dialog, the hammer used up and its purchase dialog, and (played without aiming, a level or more
// on) a lost level's revive and fail dialogs. Re-record it when the layouts or the board's play change;
// tests/app/TourTest.cpp replays it.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "board/GameControll.h"
#include "board/model/BusyCounters.h"
#include "board/ports/PanelGame.h"
#include "board/rules/BoosterRules.h"
#include "board/rules/HintSearch.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "screens/dialogs/CanvasDead.h"
#include "screens/dialogs/NeedPlane.h"
#include "screens/dialogs/PanelPause.h"
#include "screens/dialogs/PanelWin.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct Point {
  float x = 0, y = 0;  // script pixels, origin top left
};

// What the recorder wrote so far and the events it hands the UI.
class Recorder {
 public:
  explicit Recorder(std::ostream& out) : out_(out) {}

  // The events of this frame reach the UI on the next frame, as the program's script player hands out an
  // event on the first frame whose time has come: half a frame ahead is that frame.
  std::string at() const {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, engine::time::unscaledTime() + kFrame / 2,
                                            std::chars_format::fixed, 4);
    return "at " + std::string(text, error == std::errc() ? end : text);
  }
  static engine::Vec2 screen(Point p) { return ui::fromTopLeft(p.x, p.y); }

  void tap(Point p, const std::string& what) {
    out_ << at() << " tap " << p.x << ' ' << p.y << "  # " << what << '\n';
    std::cerr << "tour: tap " << what << " at " << engine::time::unscaledTime() << " s" << std::endl;
    ui::EventSystem::pointerDown(screen(p));
    ui::EventSystem::pointerUp(screen(p));
  }
  void down(Point p) {
    out_ << at() << " down " << p.x << ' ' << p.y << '\n';
    ui::EventSystem::pointerDown(screen(p));
  }
  void move(Point p) {
    out_ << at() << " move " << p.x << ' ' << p.y << '\n';
    ui::EventSystem::pointerMove(screen(p));
  }
  void up(Point p) {
    out_ << at() << " up " << p.x << ' ' << p.y << '\n';
    ui::EventSystem::pointerUp(screen(p));
  }
  void shot(const std::string& name) {
    out_ << at() << " shot " << name << '\n';
    std::cerr << "tour: " << name << " at " << engine::time::unscaledTime() << " s" << std::endl;
  }
  void note(const std::string& text) { out_ << "# " << text << '\n'; }

 private:
  std::ostream& out_;
};

// The centre of a UI object on the script's screen, or nothing when it is not shown.
std::optional<Point> centreOf(engine::SceneObject* object) {
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  const auto* box = object->getComponent<ui::RectTransform>();
  if (!box) return std::nullopt;
  const auto corners = box->worldCorners();
  const float x = (corners[0].x + corners[2].x) / 2;
  const float y = (corners[0].y + corners[2].y) / 2;
  return Point{x, static_cast<float>(ui::screenSize().height) - y};
}

template <typename Dialog>
engine::SceneObject* dialogChild(const char* path) {
  Dialog* dialog = engine::findObjectOfType<Dialog>();
  return dialog ? dialog->object().find(path) : nullptr;
}

GameControll* board() {
  return GameControll::instance();
}

// The board takes a swap: at rest, playing (or in the tutorial), moves left and nothing decided.
bool boardTakesSwap() {
  const GameControll* b = board();
  return b && (b->m_state == STATE_GAME || b->m_state == STATE_GUIDE) && b->moveStep > 0 && !b->isOver &&
         !b->isStop && !b->isRefresh && BusyCounters::isQuiet() && !b->hasPendingLevelWork();
}

Point cellOnScreen(board::Cell cell) {
  GameControll& b = *board();
  engine::SceneObject* surface = b.object().find("BoardInput");
  const engine::Transform& space = surface ? surface->transform() : b.object().transform();
  const engine::Vec3 world = space.transformPoint(GameControll::getPositionByPoint(cell.x, cell.y, 0));
  return {world.x, static_cast<float>(ui::screenSize().height) - world.y};
}

// The tour as steps run one after the other; a step runs every frame until it says it is done.
class Tour {
 public:
  explicit Tour(Recorder& recorder) : rec_(recorder), choice_(7) {}

  void frame() {
    ++frames_;
    if (step_ >= steps_.size()) {
      if (++tail_ > 30) engine::quit();
      return;
    }
    if (steps_[step_]()) {
      ++step_;
      since_ = engine::time::unscaledTime();
    }
  }
  bool finished() const { return step_ >= steps_.size(); }
  std::size_t step() const { return step_; }
  std::size_t steps() const { return steps_.size(); }
  long frames() const { return frames_; }

  void add(std::function<bool()> step) { steps_.push_back(std::move(step)); }

  // Waits the given seconds since the last step ended.
  void wait(double seconds) {
    add([this, seconds] { return engine::time::unscaledTime() - since_ >= seconds; });
  }
  void waitFor(std::function<bool()> condition) { add(std::move(condition)); }
  void shot(const std::string& name) {
    add([this, name] {
      rec_.shot(name);
      return true;
    });
  }
  void tap(std::function<engine::SceneObject*()> find, const std::string& what) {
    add([this, find = std::move(find), what] {
      const std::optional<Point> p = centreOf(find());
      if (!p) return false;
      rec_.tap(*p, what);
      return true;
    });
  }
  // Taps the first cell a booster may be used on (an armed booster hits it).
  void tapBoosterCell() {
    add([this] {
      if (!boardTakesSwap()) return false;
      for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
          if (board::takesBoosters(board()->model(), {x, y})) {
            rec_.tap(cellOnScreen({x, y}), "the booster on a cell");
            return true;
          }
      return false;
    });
  }
  // Swaps until `done`; `best` picks from the best-ranked hints, else from the worst (a player who does not
  // aim for the goals).
  void playUntil(std::function<bool()> done, bool best, int atMost) {
    add([this, done = std::move(done), best, atMost, made = 0]() mutable {
      if (done() || made >= atMost) return true;
      made += playSwap(best);
      return false;
    });
  }
  // Plays without aiming until a level is lost (its revive dialog opens); a level won on the way is left for
  // the next one.
  void playUntilLost() {
    add([this, wonAt = -1.0]() mutable {
      if (engine::findObjectOfType<screens::CanvasDead>()) return true;
      const double now = engine::time::unscaledTime();
      if (engine::findObjectOfType<screens::PanelWin>()) {
        if (wonAt < 0) wonAt = now;
        if (now - wonAt < 1.6) return false;
        if (const std::optional<Point> next = centreOf(dialogChild<screens::PanelWin>("Panel/BtnNext"))) {
          rec_.tap(*next, "next level");
          wonAt = -1;
        }
        return false;
      }
      if (!board()->isOver) playSwap(false);
      return false;
    });
  }

 private:
  // One frame of a player's swap: the drag in progress goes on, or a new one starts once the board has been
  // at rest for a few frames. True when a swap started.
  bool playSwap(bool best) {
    if (!dragging_.empty()) {
      const Point p = dragging_.front();
      dragging_.erase(dragging_.begin());
      dragging_.empty() ? rec_.up(p) : rec_.move(p);
      return false;
    }
    if (!boardTakesSwap()) {
      quietFrames_ = 0;
      return false;
    }
    if (++quietFrames_ < 3) return false;  // at rest across frames, as after a cascade
    const std::optional<board::tipGrid> swap = choose(best);
    if (!swap) return false;
    quietFrames_ = 0;
    rec_.down(cellOnScreen(swap->posFrom));
    const Point to = cellOnScreen(swap->posTo);
    dragging_ = {to, to};
    return true;
  }

  std::optional<board::tipGrid> choose(bool best) {
    const auto wanted = [](int elementId) { return PanelGame::instance().checkCollect(elementId, false); };
    const board::BoardModel& model = board()->model();
    const board::HintLists lists = board::searchHints(model, wanted);
    // The player who does not aim moves pieces no goal wants where it can.
    const auto aimless = [&](const board::tipGrid& swap) {
      for (const board::Cell cell : {swap.posFrom, swap.posTo}) {
        const auto* piece = model.getMapGridData(cell, GRID_CENTER);
        if (piece && wanted(piece->m_Id)) return false;
      }
      return true;
    };
    if (best) {
      for (const std::vector<board::tipGrid>& list : lists) {
        if (list.empty()) continue;
        std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
        return list[pick(choice_)];
      }
      return std::nullopt;
    }
    // Without aim: a plain match of pieces no goal wants, as high on the board as can be (the fewer pieces
    // above it, the shorter the cascade it sets off); else the highest swap of any kind.
    std::optional<board::tipGrid> highest;
    float highestY = 0;
    for (const bool strict : {true, false}) {
      for (const board::HintRank rank : {board::kHintPlainMatch, board::kHintIdleFire, board::kHintSetsOffSpecial,
                                         board::kHintMakesSpecial, board::kHintTwoSpecials})
        for (const board::tipGrid& swap : lists[rank]) {
          if (strict && !aimless(swap)) continue;
          const float y = std::max(cellOnScreen(swap.posFrom).y, cellOnScreen(swap.posTo).y);
          if (!highest || y < highestY) {
            highest = swap;
            highestY = y;
          }
        }
      if (highest) return highest;
    }
    return std::nullopt;
  }

  Recorder& rec_;
  std::vector<std::function<bool()>> steps_;
  std::size_t step_ = 0;
  double since_ = 0;
  long frames_ = 0;
  int tail_ = 0;
  int quietFrames_ = 0;
  std::vector<Point> dragging_;
  std::mt19937 choice_;
};

int levelNow() {
  return board() ? board()->mPlayLevelId : 0;
}

void buildTour(Tour& tour) {
  using namespace screens;
  tour.wait(0.6);
  tour.shot("title.png");
  // Start, or the guest login where the title offers logins.
  tour.tap([] {
    engine::SceneObject* start = engine::findObject("BtnStart");
    return start ? start : engine::findObject("BtnGustLogin");
  }, "start");
  tour.waitFor([] { return engine::findObjectOfType<NeedPlane>() != nullptr; });
  tour.wait(0.8);
  tour.shot("intro.png");
  // The intro leaves by itself and the tutorial of level 1 starts.
  tour.waitFor([] { return engine::findObjectOfType<NeedPlane>() == nullptr && boardTakesSwap(); });
  tour.wait(1.0);
  tour.shot("tutorial.png");
  tour.playUntil([] { return false; }, true, 1);  // the first valid swap ends the tutorial
  tour.playUntil([] { return false; }, true, 3);
  tour.waitFor(boardTakesSwap);
  tour.wait(0.5);
  tour.shot("hud.png");
  tour.playUntil([] { return board()->isOver; }, true, 200);
  tour.waitFor([] { return engine::findObjectOfType<PanelWin>() != nullptr; });
  tour.wait(1.6);
  tour.shot("win.png");
  tour.tap([] { return dialogChild<PanelWin>("Panel/BtnNext"); }, "next level");
  tour.waitFor([] { return levelNow() == 2 && engine::findObjectOfType<NeedPlane>() == nullptr && boardTakesSwap(); });
  tour.wait(0.5);
  tour.tap([] { return engine::findObject("PauseBtn"); }, "pause");
  tour.waitFor([] { return engine::findObjectOfType<PanelPause>() != nullptr; });
  tour.wait(0.8);
  tour.shot("pause.png");
  tour.tap([] { return dialogChild<PanelPause>("Panel/BtnResume"); }, "resume");
  tour.waitFor([] { return engine::findObjectOfType<PanelPause>() == nullptr && boardTakesSwap(); });
  tour.wait(0.5);
  // The hammer's two free uses, then its empty button opens the purchase.
  for (int use = 0; use < 2; ++use) {
    tour.tap([] { return engine::findObject("Skill1"); }, "the hammer");
    tour.wait(0.3);
    tour.tapBoosterCell();
    tour.wait(0.3);
    tour.waitFor(boardTakesSwap);
    tour.wait(0.3);
  }
  tour.tap([] { return engine::findObject("Skill1"); }, "the empty hammer");
  tour.waitFor([] { return engine::findObjectOfType<CanvasBuyProps>() != nullptr; });
  tour.wait(0.8);
  tour.shot("buy.png");
  tour.tap([] { return dialogChild<CanvasBuyProps>("Panel/BtnClose"); }, "close the purchase");
  tour.waitFor([] { return engine::findObjectOfType<CanvasBuyProps>() == nullptr; });
  tour.playUntilLost();
  tour.wait(1.2);
  tour.shot("revive.png");
  tour.tap([] { return dialogChild<CanvasDead>("Panel/BtnClose"); }, "no revive");
  tour.waitFor([] { return engine::findObjectOfType<CanvasFail>() != nullptr; });
  tour.wait(1.0);
  tour.shot("fail.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: tour_recorder OUT.txt SETTINGS.json [SEED]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string settings = argv[2];
  const std::uint64_t seed = argc > 3 ? std::stoull(argv[3]) : 1;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "match3-tour-recorder";
  std::filesystem::remove_all(data);

  std::ostringstream script;
  Recorder recorder(script);
  Tour tour(recorder);
  buildTour(tour);

  app::Options options;
  options.headless = true;
  options.frames = 60 * 600;
  options.seed = seed;
  options.dataDir = data.string();
  options.settingsFile = settings;
  const int code = app::runGame(options, [&tour] {
    // After the UI's input hook: what it hands the UI now is dispatched on the next frame.
    engine::addFrameHook(engine::FramePhase::Input, "tour.recorder", [&tour] { tour.frame(); });
  });
  std::filesystem::remove_all(data);
  if (code != 0 || !tour.finished()) {
    std::cerr << "tour_recorder: the tour did not finish (exit " << code << ", " << tour.frames()
              << " frames, stuck at step " << tour.step() + 1 << " of " << tour.steps() << ")\n";
    return 1;
  }
  std::ofstream file(out);
  file << "# The tour of the screens, recorded by tests/app/tour/TourRecorder.cpp with seed " << seed
       << " and tour-settings.json on a new data folder.\n# seed: " << seed << "\n# frames: " << tour.frames() << "\n"
       << script.str();
  std::cout << "tour_recorder: " << tour.frames() << " frames written to " << out << '\n';
  return 0;
}
