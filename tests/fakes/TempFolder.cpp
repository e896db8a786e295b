#include "tests/fakes/TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fakes {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "match3-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace fakes
