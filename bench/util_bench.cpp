// The utility operations that run every frame (tweens, path movers) or on every number read from data.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/data/JsonManager.h"
#include "core/util/CommonFunction.h"
#include "core/util/Commonfun.h"

namespace {

// Moving t on each time keeps the call from being computed once for the whole loop. It is not
// wrapped: after about 1,000 iterations it is past 1, and the rest of the run times values beyond
// the end point.
void BM_Vector3Lerp(benchmark::State& state) {
  Vector3 from{0, 0, 0}, to{10, 20, 30};
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Commonfun::Vector3Lerp(from, to, t));
    t += 0.001f;
  }
}
BENCHMARK(BM_Vector3Lerp);

void BM_Vector2Lerp(benchmark::State& state) {
  Vector2 from{0, 0}, to{10, 20};
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Commonfun::Vector2Lerp(from, to, t));
    t += 0.001f;
  }
}
BENCHMARK(BM_Vector2Lerp);

void BM_Bezier_2(benchmark::State& state) {
  Vector3 p0{0, 0, 0}, p1{4, 8, 0}, p2{8, 0, 4};
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Commonfun::Bezier_2(p0, p1, p2, t));
    t += 0.001f;
  }
}
BENCHMARK(BM_Bezier_2);

// The null curve times the path taken when no curve is given. The duration is converted to a speed
// inside the loop, so both calls count in the result.
void BM_CurveValueAndSpeed(benchmark::State& state) {
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CommonFunction::CurveValue(nullptr, t * CommonFunction::DurationToSpeed(0.3f)));
    t += 0.001f;
  }
}
BENCHMARK(BM_CurveValueAndSpeed);

// A board piece's path: a few segments, walked each frame.
void BM_GetVector3ByDis(benchmark::State& state) {
  std::vector<Vector3> path;
  // The points zigzag between x 0 and x 90 while y rises by 90, so each segment is about 127.3
  // long. The argument counts points, not segments: 3 points make 2 segments, about 254.6 in all,
  // and 9 points make 8.
  for (int i = 0; i < state.range(0); ++i) path.push_back({float(i % 2) * 90, float(i) * 90, 0});
  const float total = CommonFunction::NavDistance(path);
  float d = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CommonFunction::GetVector3ByDis(path, d));
    // Walks 1.5 per call and starts again only after one call beyond the end. With 3 points the
    // last distance asked for is 255, just past 254.6, so the end case is timed once per walk.
    d = d > total ? 0 : d + 1.5f;
  }
}
BENCHMARK(BM_GetVector3ByDis)->Arg(3)->Arg(9);

// Only t changes; the other three arguments stay fixed for the whole run.
void BM_DistanceBySpeedAccTime(benchmark::State& state) {
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CommonFunction::DistanceBySpeedAccTime(t, 2, 30, 12));
    t += 0.001f;
  }
}
BENCHMARK(BM_DistanceBySpeedAccTime);

void BM_ConvertInt(benchmark::State& state) {
  const std::string texts[] = {"42", "-7", " 1200 ", "81"};
  std::size_t i = 0;
  // Takes the four texts in turn, so the time is an average over plain, negative and space-padded
  // numbers.
  for (auto _ : state) benchmark::DoNotOptimize(CommonFunction::ConvertInt(texts[i++ % 4]));
}
BENCHMARK(BM_ConvertInt);

// One row of a 9 by 9 board map, as a level record carries it.
void BM_SplitBoardRow(benchmark::State& state) {
  const std::string row = "1,1,2,0,0,3,1,1,2";
  for (auto _ : state) benchmark::DoNotOptimize(CommonFunction::SplitFromList(row, ","));
}
BENCHMARK(BM_SplitBoardRow);

void BM_StringToDictionary(benchmark::State& state) {
  // One outer pair of braces around three braced entries, each a key and a value with spaces round
  // the equals sign.
  const std::string line = "{{id = ui_main},{md5 = 0123456789abcdef0123456789abcdef},{size = 1048576}}";
  for (auto _ : state) benchmark::DoNotOptimize(Commonfun::StringToDictionary(line));
}
BENCHMARK(BM_StringToDictionary);

void BM_ResolveCSV(benchmark::State& state) {
  // The comma inside the quotes belongs to its field: the line has five fields, though cutting at
  // every comma would give six pieces.
  const std::string line = R"(101,"Red, big",3,0.5,"tip")";
  for (auto _ : state) benchmark::DoNotOptimize(CommonFunction::ResolveCSV(line));
}
BENCHMARK(BM_ResolveCSV);

// A small level-like record: plain members, a nested object and a list of objects.
void BM_ResolveJson(benchmark::State& state) {
  // The line break in the raw string falls between two members, where JSON allows white space.
  const std::string text = R"({"id": 12, "moves": 30, "target": {"score": 5000, "stars": [1000, 3000, 5000]},
      "cells": [{"x": 0, "y": 0, "kind": "ice"}, {"x": 1, "y": 0, "kind": "box"}, {"x": 2, "y": 4, "kind": "ice"}]})";
  for (auto _ : state) benchmark::DoNotOptimize(CommonFunction::ResolveJson(text));
}
BENCHMARK(BM_ResolveJson);

void BM_IntChooseTime3(benchmark::State& state) {
  int seconds = 0;
  // Steps through 37, 74, 111 and so on, so the calls cover times under a minute, then minutes,
  // and from the 98th call (3,626) more than an hour.
  for (auto _ : state) benchmark::DoNotOptimize(Commonfun::IntChooseTime3(seconds += 37));
}
BENCHMARK(BM_IntChooseTime3);

}  // namespace
