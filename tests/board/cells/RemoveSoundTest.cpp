#include <gtest/gtest.h>

#include "board/cells/RemoveSound.h"

namespace {

TEST(RemoveSound, EntryByHitPointsAndTheComboStep) {
  struct Case {
    std::string soundEffect;
    int blood;
    int combo;
    std::string sound;
  };
  const Case cases[] = {
      {"remove_3", -1, 1, "remove_0"},  // combo 1 starts the scale
      {"remove_3", -1, 9, "remove_5"},  // the scale tops out at combo 6
      {"remove_0", -1, 0, "remove_0"},  // no combo yet stays on the first step
      {"remove_6", 2, 4, "remove_3"},
      {"remove_7", -1, 4, "remove_7"},  // not a combo sound
      {"ice;crack;shatter", 0, 3, "ice"},
      {"ice;crack;shatter", 2, 3, "shatter"},
      {"ice;crack;shatter", 3, 3, ""},  // hit points past the list: no sound
      {"ice;crack;shatter", -1, 3, ""},
      {"sound_chain", 7, 1, "sound_chain"},
      {"", -1, 1, ""},
      {"a;remove_2", 1, 3, "remove_2"},
      {"a;;b", 1, 1, ""},  // empty entries count
      {"a;;b", 2, 1, "b"},
      {"a;b;", 2, 1, ""},
      {";remove_5", 1, 2, "remove_1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(removeSoundFor(c.soundEffect, c.blood, c.combo), c.sound) << c.soundEffect << " " << c.blood;
}

}  // namespace
