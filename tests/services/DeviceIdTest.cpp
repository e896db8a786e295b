/*
 * Loads the device id from temporary folders to check that it is made once per folder, read back
 * unchanged afterwards, and still given when it cannot be stored.
 */
#include "platform/services/DeviceId.h"

#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "tests/fakes/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceId, IsMadeOnceAndKept) {
  fakes::TempFolder a, b;
  std::string first = services::loadDeviceId(a.path());
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(services::loadDeviceId(a.path()), first);
  // The file holds the id and a line break, which the load must strip again.
  EXPECT_EQ(store::readWholeFile(a / services::kDeviceIdFileName), first + "\n");
  EXPECT_NE(services::loadDeviceId(b.path()), first);
}

TEST(DeviceId, ADamagedFileIsReplacedAndAnUnwritableFolderStillGivesAnId) {
  engine::LogCapture log;
  fakes::TempFolder temp;
  store::writeFileAtomically(temp / services::kDeviceIdFileName, "not an id");
  std::string id = services::loadDeviceId(temp.path());
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(services::loadDeviceId(temp.path()), id);
  // Only the first load complains; by the second the damaged file holds a usable id.
  EXPECT_EQ(log.lines().size(), 1u);

  // This folder was never created, so the id cannot be kept there.
  std::string transient = services::loadDeviceId(temp / "missing");
  EXPECT_EQ(transient.size(), 36u);
  EXPECT_TRUE(log.containsText("it lasts for this run only"));
}

}  // namespace
