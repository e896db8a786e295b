#pragma once

#include <optional>
#include <vector>

#include "core/data/LevelList.h"

// A level list of given rows (no wrapping past the end), installed while it lives.
class FakeLevelList : public LevelList {
 public:
  explicit FakeLevelList(std::vector<LevelListRow> rows) : rows_(std::move(rows)) { LevelList::install(this); }
  ~FakeLevelList() override { LevelList::install(nullptr); }

  std::optional<LevelListRow> rowForLevel(int level) override {
    for (const LevelListRow& row : rows_)
      if (row.m_Id == level) return row;
    return std::nullopt;
  }
  std::vector<LevelListRow> firstSheetRows() override { return rows_; }

 private:
  std::vector<LevelListRow> rows_;
};
