// The game's frame as the window shows it: the game scene with a level's board, drawn by the software
// renderer at 720 x 1280 (the window and the offscreen surface share it), and the same frame undrawn;
// then the program itself: start to the first drawn frame, and its peak memory in play.
#include "app/Boot.h"
#include "app/Presentation.h"
#include "board/GameControll.h"
#include "core/data/UserUtility.h"
#include "platform/engine/Frame.h"
#include "platform/engine/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60;

// One game for the in-process benchmarks: booted once, its level started and settled in.
class Game {
 public:
  static Game& instance() {
    static Game game;
    return game;
  }
  void drawFrames(bool drawn) { presentation_->setDrawing(drawn); }

 private:
  Game() {
    folder_ = std::filesystem::temp_directory_path() / ("match3-window-bench-" + std::to_string(::getpid()));
    app::bootGameServices(folder_);
    engine::setClockMode(engine::ClockMode::Headless);
    engine::time::setTargetFrameRate(60);
    presentation_ = app::Presentation::start({true, 720, 1280, "", ".", {}, "screens/vatrisloScene"});
    engine::stepFrame(kFrame);  // the board's start shows the title; the level starts as its start button does
    if (GameControll* board = GameControll::instance()) board->StartLevel(UserUtility::Instance()->NowLevel());
    for (int i = 0; i < 30; ++i) engine::stepFrame(kFrame);
  }
  std::filesystem::path folder_;
  std::unique_ptr<app::Presentation> presentation_;
};

void BM_WindowFrameDrawn(benchmark::State& state) {
  Game& game = Game::instance();
  game.drawFrames(true);
  for (auto _ : state) engine::stepFrame(kFrame);
}
BENCHMARK(BM_WindowFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_WindowFrameNotDrawn(benchmark::State& state) {
  Game& game = Game::instance();
  game.drawFrames(false);
  for (auto _ : state) engine::stepFrame(kFrame);
  game.drawFrames(true);
}
BENCHMARK(BM_WindowFrameNotDrawn)->Unit(benchmark::kMillisecond)->Iterations(3000);

int runProgram(const std::string& args) {
  const std::string command = std::string(MATCH3_PROGRAM) + " --headless " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// From starting the program to its first drawn frame (and out again: --frames 1 stops after it).
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
  const std::string data = (std::filesystem::temp_directory_path() / "match3-window-bench-start").string();
  for (auto _ : state)
    if (runProgram("--frames 1 --data-dir " + data) != 0) state.SkipWithError("the program failed");
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Ten seconds of play (the title's start pressed, a level to its end); the largest resident set of the children
// so far.
void BM_PeakMemoryInPlay(benchmark::State& state) {
  const std::string data = (std::filesystem::temp_directory_path() / "match3-window-bench-play").string();
  const std::filesystem::path script = std::filesystem::temp_directory_path() / "match3-window-bench-start.txt";
  std::ofstream(script) << "at 0.2 tap 360 800\n";
  for (auto _ : state)
    if (runProgram("--frames 600 --data-dir " + data + " --script " + script.string()) != 0)
      state.SkipWithError("the program failed");
  std::filesystem::remove(script);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_PeakMemoryInPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
