/*
 * Checks how motion::Curve evaluates keyed Hermite curves and how curveFromJson reads them. The
 * evaluation tests build curves from key lists or through parse, which turns JSON text into a
 * curve and fails the test on a read error. Comparison is exact where a result must equal a key's
 * value. Malformed input goes to curveFromJson directly, because there the failure is the expected
 * result.
 */
#include "platform/motion/Curve.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace motion {
namespace {

Curve parse(const char* text) {
  std::string error;
  auto curve = curveFromJson(nlohmann::json::parse(text), &error);
  // A failed read only records a failure here, so value_or supplies an empty curve and the caller
  // carries on without touching an empty optional.
  EXPECT_TRUE(curve.has_value()) << error;
  return curve.value_or(Curve{});
}

TEST(Curve, GivesExactKeyValuesAndHoldsTheEndsOutsideItsKeys) {
  // A pop: 0 up to 1.2 and settling on exactly 1, as the goal flights and clip pops use.
  const Curve pop = parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 4},
                                       {"time": 0.6, "value": 1.2},
                                       {"time": 1, "value": 1, "inTangent": -0.5}]})");
  EXPECT_EQ(pop.evaluate(0.0f), 0.0f);
  EXPECT_EQ(pop.evaluate(0.6f), 1.2f);
  EXPECT_EQ(pop.evaluate(1.0f), 1.0f);
  EXPECT_EQ(pop.evaluate(-3.0f), 0.0f);
  EXPECT_EQ(pop.evaluate(1.0001f), 1.0f);
  EXPECT_EQ(pop.evaluate(50.0f), 1.0f);
}

TEST(Curve, HermiteSegmentsFollowTheirTangents) {
  // Flat tangents give the smoothstep shape; matching slopes give a straight line.
  const Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  // With zero tangents the segment is 3t^2 - 2t^3, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(flat.evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(flat.evaluate(0.5f), 0.5f);

  const Curve line = Curve::linear(2.0f, 6.0f);
  EXPECT_FLOAT_EQ(line.evaluate(0.25f), 3.0f);
  EXPECT_FLOAT_EQ(line.evaluate(0.75f), 5.0f);

  // Keys over a longer span: tangents are slopes per unit of time, not per segment.
  const Curve wide({{0, 0, 2, 2}, {2, 4, 2, 2}});
  EXPECT_FLOAT_EQ(wide.evaluate(1.0f), 2.0f);
}

TEST(Curve, KeysOutOfOrderAreSortedAndAStepHoldsTheLaterValue) {
  const Curve curve = parse(R"([[1, 10], [0, 0], [0.5, 4]])");
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.startTime(), 0.0f);
  EXPECT_EQ(curve.endTime(), 1.0f);
  EXPECT_EQ(curve.evaluate(0.5f), 4.0f);

  // Two keys share time 0.5 and the later one in the list supplies the value there, while 0.25
  // still lies between two zeros.
  const Curve step({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  EXPECT_EQ(step.evaluate(0.5f), 1.0f);
  EXPECT_EQ(step.evaluate(0.25f), 0.0f);
}

TEST(Curve, SingleKeyAndEmptyCurves) {
  EXPECT_EQ(Curve({{0.3f, 7, 0, 0}}).evaluate(0.9f), 7.0f);
  EXPECT_EQ(Curve{}.evaluate(0.5f), 0.0f);
  // An empty key list is a valid curve, so parse must succeed here.
  EXPECT_TRUE(parse(R"({"keys": []})").empty());
}

TEST(Curve, BadJsonIsReportedNotThrown) {
  const char* cases[] = {
      R"(42)",
      R"({"points": []})",
      R"({"keys": {"time": 0}})",
      R"({"keys": [{"time": 0}]})",
      R"({"keys": [{"time": "0", "value": 1}]})",
      R"({"keys": [{"time": 0, "value": 1, "inTangent": null}]})",
      R"({"keys": [[0]]})",
      R"({"keys": [[0, 1, 2, 3, 4]]})",
      R"({"keys": [7]})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(curveFromJson(nlohmann::json::parse(text), &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace motion
