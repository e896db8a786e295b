// The program under test saves into $XDG_DATA_HOME when no --data-dir is given: point that at a
// folder of this test process, so no test writes into the home of whoever runs the tests.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

class TestDataHome : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("match3_app_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new TestDataHome);

}  // namespace
