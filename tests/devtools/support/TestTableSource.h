#pragma once

#include <string>
#include <vector>

#include "core/resource/GeneratedTable.h"

// The source of the build-generated test tables: their data assets from the build tree, their log lines kept
// for the tests to read.
namespace devtoolstest {

core::TableSource testTableSource();
std::vector<std::string>& tableLog();

}  // namespace devtoolstest
