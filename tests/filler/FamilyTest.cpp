#include "filler/Arithmetic.h"
#include "filler/CallAllCodeManager.h"
#include "filler/Driven.h"
#include "filler/Spare.h"
#include "filler/Steps.h"
#include "platform/crypto/Digest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FillerFamily, ClassNamesAreTheDigestsOfTheirIndex) {
  std::set<std::string_view> seen;
  for (int i = 0; i < filler::kClassCount; ++i) {
    const std::string_view name = filler::kClassNames[static_cast<std::size_t>(i)];
    EXPECT_EQ(name, "_" + crypto::md5Hex("filler:" + std::to_string(i))) << i;
    EXPECT_TRUE(seen.insert(name).second) << i;
  }
}

struct Arguments {
  std::int32_t a, b, c;
};
constexpr Arguments kArguments[] = {{0, 0, 0}, {4, 4, 15}, {-5, 1, -3}, {65536, 32768, 1}, {26146, 1, 0}};

// Class 0 lies in the driver's namespace, class 1000 in the other one.
TEST(FillerFamily, OneClassOfEachNamespaceForwardsToTheHelper) {
  EXPECT_EQ(filler::kClassNames[0], "_577b19bcb2272ce3594834ed6f9acf51");
  EXPECT_EQ(filler::kClassNames[1000], "_9319748a5131ee8ea24c2fd8d32fa6a6");
  const filler::driven::_577b19bcb2272ce3594834ed6f9acf51 driven;
  const filler::spare::_9319748a5131ee8ea24c2fd8d32fa6a6 spare;
  for (const Arguments& t : kArguments) {
    const std::int32_t expected = filler::combined(t.a, t.b, t.c);
    EXPECT_EQ(driven._577b19bcb2272ce3594834ed6f9acf51m(t.a, t.b, t.c), expected) << t.a << ", " << t.b << ", " << t.c;
    EXPECT_EQ(spare._9319748a5131ee8ea24c2fd8d32fa6a6m(t.a, t.b, t.c), expected) << t.a << ", " << t.b << ", " << t.c;
    EXPECT_EQ(driven._577b19bcb2272ce3594834ed6f9acf51m2(t.a), filler::scaledSquare(t.a)) << t.a;
    EXPECT_EQ(spare._9319748a5131ee8ea24c2fd8d32fa6a6m2(t.a), filler::scaledSquare(t.a)) << t.a;
  }
}

// Every step runs; the sanitizer build stops the program on any undefined behaviour on the way.
TEST(FillerFamily, DriverRunsEveryStep) {
  filler::driver::CallAllCodeManager::CallAllGarbageCode();
}

}  // namespace
