// Generating the game's three tables from their workbooks: read, data asset, importer record and C++ source,
// in memory (what one build step does, less the writes).
#include <benchmark/benchmark.h>

#include <string>

#include "devtools/tablegen/TableCommand.h"

namespace {

struct Table {
  const char* name;
  tablegen::Form form;
};

// BM_GenerateOneTable picks rows by index, so its DenseRange has to follow the length of this
// array.
constexpr Table kTables[] = {
    {"Resource", tablegen::Form::Sheets}, {"level", tablegen::Form::Table}, {"elimateGrid", tablegen::Form::Table}};

// Runs the whole generation for one table and returns the total size of its four texts, which
// gives the callers a result to keep alive so the work is not optimised away.
std::size_t generate(const Table& table) {
  const tablegen::TableWriter& writer =
      table.form == tablegen::Form::Sheets ? tablegen::sheetsForm() : tablegen::tableForm();
  const auto sheets =
      tablegen::TableWriter::ExcelToListMui(std::string(PROJECT_SOURCE_DIR) + "/assets/tables/" + table.name + ".xlsx");
  tablegen::Lines asset = writer.WriteScriptableObject(table.name);
  tablegen::Lines data = writer.ResloveDataMul(sheets);
  // The rows follow the asset's opening lines, so both are joined below as one text.
  asset.insert(asset.end(), data.begin(), data.end());
  // The class comes from the first sheet alone, with the sheet count passed beside it; front()
  // needs at least one sheet to have been read.
  tablegen::GeneratedSource code = tablegen::WriteCSScript(
      writer, sheets.front(), table.name, static_cast<int>(sheets.size()), tablegen::TableClassOptions{});
  return tablegen::joinedLines(asset).size() +
         tablegen::joinedLines(tablegen::TableWriter::WriteCSScriptMeta(table.name)).size() +
         tablegen::joinedLines(code.header).size() + tablegen::joinedLines(code.source).size();
}

void BM_GenerateThreeTables(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const Table& table : kTables) bytes += generate(table);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_GenerateThreeTables)->Unit(benchmark::kMillisecond);

void BM_GenerateOneTable(benchmark::State& state) {
  // The index is the benchmark's argument, 0 to 2: argument 2 times elimateGrid.
  const Table& table = kTables[state.range(0)];
  state.SetLabel(table.name);
  for (auto _ : state) benchmark::DoNotOptimize(generate(table));
}
BENCHMARK(BM_GenerateOneTable)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
