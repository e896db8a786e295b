/*
 * Builds small sysfs trees in temporary folders to check the battery reading, then checks the safe
 * area with and without insets.
 */
#include "platform/services/DeviceFacts.h"

#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// An empty capacity writes no capacity file, as for the mains supplies here.
void addSupply(const fakes::TempFolder& sysfs, const std::string& name, const std::string& type,
               const std::string& capacity) {
  std::filesystem::create_directories(sysfs / name);
  store::writeFileAtomically(sysfs / name / "type", type + "\n");
  if (!capacity.empty()) store::writeFileAtomically(sysfs / name / "capacity", capacity + "\n");
}

TEST(LinuxDeviceFacts, ReadsTheBatteryFromSysfs) {
  fakes::TempFolder none, mains, battery, broken;
  addSupply(mains, "AC", "Mains", "");
  addSupply(battery, "AC", "Mains", "");
  addSupply(battery, "BAT0", "Battery", "73");
  addSupply(broken, "BAT0", "Battery", "lots");

  // A level of -1 means unknown: no supplies, mains only, a capacity that is not a number, or no
  // folder at all. A capacity of 73 becomes 0.73.
  EXPECT_FLOAT_EQ(services::LinuxDeviceFacts(none.path()).batteryLevel(), -1.0f);
  EXPECT_FLOAT_EQ(services::LinuxDeviceFacts(mains.path()).batteryLevel(), -1.0f);
  EXPECT_FLOAT_EQ(services::LinuxDeviceFacts(battery.path()).batteryLevel(), 0.73f);
  EXPECT_FLOAT_EQ(services::LinuxDeviceFacts(broken.path()).batteryLevel(), -1.0f);
  EXPECT_FLOAT_EQ(services::LinuxDeviceFacts(none / "absent").batteryLevel(), -1.0f);
}

TEST(DeviceFacts, TheDesktopScreenIsSafeEverywhereAndInsetsShrinkIt) {
  auto full = services::LinuxDeviceFacts().safeArea(1080, 1920);
  EXPECT_EQ(full.width, 1080);
  EXPECT_EQ(full.height, 1920);
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 0);

  services::FixedDeviceFacts phone;
  phone.setInsets(0, 80, 0, 40);  // a notch on top, a gesture bar below
  auto safe = phone.safeArea(1080, 1920);
  // The origin is at the bottom, so y is the lower inset of 40, and the height is 1920 - 80 - 40 =
  // 1800.
  EXPECT_EQ(safe.y, 40);
  EXPECT_EQ(safe.height, 1800);
  EXPECT_EQ(safe.width, 1080);
  EXPECT_EQ(phone.reachability(), services::Reachability::ViaLocalAreaNetwork);
  EXPECT_EQ(phone.batteryLevel(), -1);
}

}  // namespace
