#include "filler/generator/StepTable.h"

#include "filler/Arithmetic.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <set>

namespace filler::gen {
namespace {

constexpr std::int32_t kSaturated = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMaxA = 998;
constexpr std::int32_t kMaxB = 999;
constexpr std::int32_t kMaxC = 500;
constexpr std::int32_t kMaxProduct = 971208;  // 984 × 987, which one step uses
constexpr std::int32_t kFirstSaturating = 26146;

constexpr int kZeroCSteps = 509;
constexpr int kZeroASteps = 3;
constexpr int kZeroBSteps = 2;
constexpr int kDivisionSteps = 487;
constexpr int kSubtractionWithCSteps = 4;
constexpr int kSaturatedSteps = 446;
// Our split of the saturated results between the branches (only their sum is fixed).
constexpr int kSaturatedDivisions = 6;

struct FixedRow {
  int step;
  std::int32_t a, b, c, result;
};
constexpr std::array<FixedRow, 7> kFixedRows{{
    {1, 652, 706, 86, 89987478},
    {2, 861, 65, 0, 2147483647},
    {4, 79, 70, 479, 380},
    {93, 119, 0, 179, 100659},
    {416, 5, 51, 316, 11689},
    {505, 860, 0, 0, 0},
    {1000, 57, 212, 0, 458744959},
}};

// splitmix64: small, fast and the same everywhere.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // lo .. hi, both included; lo when the range is empty (checkSteps then reports the step).
  std::int32_t between(std::int32_t lo, std::int32_t hi) {
    if (hi < lo) return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(next() % span));
  }

 private:
  std::uint64_t state_;
};

template <typename T>
void shuffle(std::vector<T>& items, SplitMix64& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(random.next() % i);
    std::swap(items[i - 1], items[j]);
  }
}

enum class Kind {
  ZeroCSaturating,     // c = 0, a × b ≥ 26146
  ZeroCPlain,          // c = 0, a, b ≥ 1, a × b ≤ 26145
  ZeroCZeroA,          // c = 0, a = 0
  ProductBound,        // c = 0, a × b = the largest product
  Division,            // c ≠ 0, c < a × b, quotient ≤ 26145
  DivisionSaturating,  // c ≠ 0, quotient ≥ 26146
  SubtractionZeroA,    // c ≠ 0, a = 0
  SubtractionSmall,    // c ≠ 0, 1 ≤ a × b ≤ c
};

// The categories of the steps that are not fixed. Of the fixed rows, 1 and 4 divide, 93 and 416 subtract a
// non-zero c, 2 saturates with c = 0, 505 and 1000 have c = 0 and do not saturate; 93 and 505 have b = 0.
std::vector<Kind> freeKinds() {
  const int zeroCSaturating = kSaturatedSteps - kSaturatedDivisions - 2;  // without row 2 and the bound
  const int zeroCZeroA = 2;
  const int zeroCPlain = kZeroCSteps - 3 - zeroCZeroA - 1 - zeroCSaturating;
  const int division = kDivisionSteps - 2 - kSaturatedDivisions;
  std::vector<Kind> kinds;
  auto add = [&kinds](Kind kind, int count) { kinds.insert(kinds.end(), static_cast<std::size_t>(count), kind); };
  add(Kind::ZeroCSaturating, zeroCSaturating);
  add(Kind::ZeroCPlain, zeroCPlain);
  add(Kind::ZeroCZeroA, zeroCZeroA);
  add(Kind::ProductBound, 1);
  add(Kind::Division, division);
  add(Kind::DivisionSaturating, kSaturatedDivisions);
  add(Kind::SubtractionZeroA, kZeroASteps - zeroCZeroA);
  add(Kind::SubtractionSmall, kSubtractionWithCSteps - 2 - (kZeroASteps - zeroCZeroA));
  return kinds;
}

// The largest b with a × b ≤ limit, capped at kMaxB.
std::int32_t highestB(std::int32_t a, std::int64_t limit) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(kMaxB, limit / a));
}

std::int32_t ceilDiv(std::int64_t n, std::int32_t d) {
  return static_cast<std::int32_t>((n + d - 1) / d);
}

// Draws the constants of one step of a category; every range below is non-empty by construction.
Step draw(Kind kind, SplitMix64& random) {
  Step s;
  switch (kind) {
    case Kind::ZeroCSaturating:
      s.a = random.between(ceilDiv(kFirstSaturating, kMaxB), kMaxA);
      s.b = random.between(ceilDiv(kFirstSaturating, s.a), highestB(s.a, kMaxProduct));
      break;
    case Kind::ZeroCPlain:
      s.a = random.between(1, kMaxA);
      s.b = random.between(1, highestB(s.a, kFirstSaturating - 1));
      break;
    case Kind::ZeroCZeroA:
      s.b = random.between(1, kMaxB);
      break;
    case Kind::ProductBound:
      s.a = 984;
      s.b = 987;
      break;
    case Kind::Division:
      s.c = random.between(1, kMaxC);
      s.a = random.between(1, kMaxA);
      s.b = random.between(s.c / s.a + 1, highestB(s.a, std::min<std::int64_t>(kMaxProduct, 26146LL * s.c - 1)));
      break;
    case Kind::DivisionSaturating:
      s.c = random.between(1, kMaxProduct / kFirstSaturating);
      s.a = random.between(ceilDiv(static_cast<std::int64_t>(kFirstSaturating) * s.c, kMaxB), kMaxA);
      s.b = random.between(ceilDiv(static_cast<std::int64_t>(kFirstSaturating) * s.c, s.a), highestB(s.a, kMaxProduct));
      break;
    case Kind::SubtractionZeroA:
      s.b = random.between(1, kMaxB);
      s.c = random.between(1, kMaxC);
      break;
    case Kind::SubtractionSmall:
      s.c = random.between(1, kMaxC);
      s.a = random.between(1, std::min(kMaxA, s.c));
      s.b = random.between(1, s.c / s.a);
      break;
  }
  return s;
}

}  // namespace

std::vector<Step> buildSteps(std::uint64_t seed) {
  SplitMix64 random(seed);
  std::vector<Kind> kinds = freeKinds();
  shuffle(kinds, random);
  std::vector<Step> steps(kStepCount);
  std::vector<bool> fixed(kStepCount, false);
  for (const FixedRow& row : kFixedRows) {
    steps[static_cast<std::size_t>(row.step - 1)] = {row.a, row.b, row.c, 0};
    fixed[static_cast<std::size_t>(row.step - 1)] = true;
  }
  std::size_t nextKind = 0;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (!fixed[i] && nextKind < kinds.size()) steps[i] = draw(kinds[nextKind++], random);

  std::vector<int> classes(kDrivenClassCount);
  std::iota(classes.begin(), classes.end(), 0);
  shuffle(classes, random);
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].classIndex = classes[i];
  return steps;
}

std::vector<std::string> checkSteps(const std::vector<Step>& steps) {
  std::vector<std::string> problems;
  auto expect = [&problems](bool ok, const std::string& what) {
    if (!ok) problems.push_back(what);
  };
  if (steps.size() != static_cast<std::size_t>(kStepCount)) {
    problems.push_back("the table has " + std::to_string(steps.size()) + " steps, not " + std::to_string(kStepCount));
    return problems;
  }
  int zeroC = 0, zeroA = 0, zeroB = 0, divisions = 0, subtractionsWithC = 0, saturated = 0;
  std::set<int> classes;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    const std::string at = "step " + std::to_string(i + 1) + ": ";
    expect(s.a >= 0 && s.a <= kMaxA && s.b >= 0 && s.b <= kMaxB && s.c >= 0 && s.c <= kMaxC,
           at + "a constant lies outside its range");
    expect(static_cast<std::int64_t>(s.a) * s.b <= kMaxProduct, at + "a × b exceeds " + std::to_string(kMaxProduct));
    expect(s.classIndex >= 0 && s.classIndex < kDrivenClassCount && classes.insert(s.classIndex).second,
           at + "class " + std::to_string(s.classIndex) + " is not a driven class or is called twice");
    zeroC += s.c == 0;
    zeroA += s.a == 0;
    zeroB += s.b == 0;
    const bool divides = takesDivision(wrappedProduct(s.a, s.b), s.c);
    divisions += divides;
    subtractionsWithC += !divides && s.c != 0;
    saturated += combined(s.a, s.b, s.c) == kSaturated;
  }
  auto count = [&expect](const char* what, int got, int wanted) {
    expect(got == wanted, std::string(what) + ": " + std::to_string(got) + ", not " + std::to_string(wanted));
  };
  count("steps with c = 0", zeroC, kZeroCSteps);
  count("steps with a = 0", zeroA, kZeroASteps);
  count("steps with b = 0", zeroB, kZeroBSteps);
  count("division steps", divisions, kDivisionSteps);
  count("subtractions of a non-zero c", subtractionsWithC, kSubtractionWithCSteps);
  count("saturated results", saturated, kSaturatedSteps);
  for (const FixedRow& row : kFixedRows) {
    const Step& s = steps[static_cast<std::size_t>(row.step - 1)];
    expect(s.a == row.a && s.b == row.b && s.c == row.c && combined(s.a, s.b, s.c) == row.result,
           "step " + std::to_string(row.step) + " differs from its fixed row");
  }
  return problems;
}

}  // namespace filler::gen
