// The recorded play of every shipped level: the automatic player plays each level with a few seeds through the
// harness, and the run's text (the event trace, then the score, the moves left and the board drawing at each
// settle) must match the recording byte for byte. A change that makes the board faster must not change what
// it plays; a run that differs is a fault of the change.
//
// The recordings live in tests/board/golden: `digests.txt` holds one line per run (level, seed, the run's
// line count and its FNV-1a digest), and a few runs are kept whole (`level<L>-seed<S>.txt`) so that a
// difference can be read. To record them again after a deliberate change of play, run the test with
// BOARD_GOLDEN_RECORD=1; it rewrites the files instead of comparing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/data/levelInfo.h"
#include "tests/board/support/AutoPlayer.h"

namespace {

constexpr long kFrameBound = 60L * 60 * 8;
constexpr std::uint64_t kSeeds[] = {1, 2};
// Runs kept whole: a plain level, one with obstacles and one late level.
const std::vector<std::pair<int, std::uint64_t>> kWholeRuns = {{1, 1}, {13, 1}, {45, 2}};

const std::string kGoldenDir = BOARD_GOLDEN_DIR;

bool recording() {
  const char* flag = std::getenv("BOARD_GOLDEN_RECORD");
  return flag && std::string(flag) == "1";
}

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string wholeRunPath(int level, std::uint64_t seed) {
  return kGoldenDir + "/level" + std::to_string(level) + "-seed" + std::to_string(seed) + ".txt";
}

// One run's text: the trace lines since the last settle, then the settle's score, moves and board.
std::string playedText(int level, std::uint64_t seed) {
  boardtest::BoardHarness game(seed);
  boardtest::AutoPlayer player(game, seed);
  std::ostringstream out;
  std::size_t written = 0;
  auto flushTrace = [&] {
    const std::vector<std::string>& lines = game.trace.lines();
    for (; written < lines.size(); ++written) out << lines[written] << '\n';
  };
  int settle = 0;
  auto writeSettle = [&](const std::string& what) {
    flushTrace();
    out << "== settle " << settle++ << ' ' << what << " score " << game.board->score << " moves "
        << game.board->moveStep << '\n'
        << game.dump();
  };
  player.beforeSwap = [&](const board::tipGrid& swap) {
    writeSettle("swap " + std::to_string(swap.posFrom.x) + "," + std::to_string(swap.posFrom.y) + " " +
                std::to_string(swap.posTo.x) + "," + std::to_string(swap.posTo.y));
  };
  boardtest::AutoPlayResult result = player.play(level, kFrameBound);
  writeSettle(std::string("end") + (result.finished ? " finished" : " unfinished") + (result.won ? " won" : "") +
              " frames " + std::to_string(result.frames) + " stars " + std::to_string(result.stars));
  return out.str();
}

struct Digest {
  std::size_t lines = 0;
  std::uint64_t hash = 0;
};

using DigestKey = std::pair<int, std::uint64_t>;

std::map<DigestKey, Digest> readDigests() {
  std::map<DigestKey, Digest> digests;
  std::ifstream in(kGoldenDir + "/digests.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int level = 0;
    std::uint64_t seed = 0;
    Digest digest;
    fields >> level >> seed >> digest.lines >> std::hex >> digest.hash;
    if (fields) digests[{level, seed}] = digest;
  }
  return digests;
}

std::size_t lineCount(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += c == '\n';
  return count;
}

int shippedLevels() {
  boardtest::ScopedRealAssets assets;
  return levelInfo::maxLevel();
}

// The first line where two texts differ, with its number, for a readable failure.
std::string firstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb;
  for (int number = 1;; ++number) {
    bool moreA = static_cast<bool>(std::getline(a, la));
    bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return "no difference";
    if (!moreA || !moreB || la != lb)
      return "line " + std::to_string(number) + ": expected \"" + (moreA ? la : "<end>") + "\", played \"" +
             (moreB ? lb : "<end>") + "\"";
  }
}

TEST(GoldenTrace, EveryShippedLevelIsRecorded) {
  if (recording()) GTEST_SKIP() << "recording";
  std::map<DigestKey, Digest> digests = readDigests();
  const int levels = shippedLevels();
  ASSERT_GT(levels, 0);
  for (int level = 1; level <= levels; ++level)
    for (std::uint64_t seed : kSeeds) EXPECT_TRUE(digests.count({level, seed})) << level << " seed " << seed;
}

class GoldenTraceOfLevel : public ::testing::TestWithParam<int> {};

TEST_P(GoldenTraceOfLevel, PlaysAsRecorded) {
  const int level = GetParam();
  if (level > shippedLevels()) GTEST_SKIP() << "not shipped";
  std::map<DigestKey, Digest> digests = readDigests();
  for (std::uint64_t seed : kSeeds) {
    const std::string text = playedText(level, seed);
    const Digest played{lineCount(text), fnv1a(text)};
    const bool keptWhole = std::find(kWholeRuns.begin(), kWholeRuns.end(), DigestKey{level, seed}) != kWholeRuns.end();
    if (recording()) {
      std::ofstream(kGoldenDir + "/digests-level" + std::to_string(level) + "-seed" + std::to_string(seed) + ".part")
          << level << ' ' << seed << ' ' << played.lines << ' ' << std::hex << played.hash << '\n';
      if (keptWhole) std::ofstream(wholeRunPath(level, seed), std::ios::binary) << text;
      continue;
    }
    auto found = digests.find({level, seed});
    ASSERT_NE(found, digests.end()) << "no recording of level " << level << " seed " << seed;
    if (keptWhole) {
      std::ifstream in(wholeRunPath(level, seed), std::ios::binary);
      std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(expected.size(), text.size()) << firstDifference(expected, text);
      EXPECT_TRUE(expected == text) << firstDifference(expected, text);
    }
    EXPECT_EQ(found->second.lines, played.lines) << "level " << level << " seed " << seed;
    EXPECT_EQ(found->second.hash, played.hash) << "level " << level << " seed " << seed;
  }
}

// One test per level, so that the levels run side by side; levels past the shipped set skip.
INSTANTIATE_TEST_SUITE_P(Shipped, GoldenTraceOfLevel, ::testing::Range(1, 61));

}  // namespace
