// The hand-written members of the generated elimateGridInfo (see elimateGridInfoMembers.h).
#include "board/data/elimateGridInfo.h"

const elimateGridInfo* elimateGridInfo::findById(int id) {
  return table().findById(id);
}

void elimateGridInfo::resetForTest() {
  table().reset();
}

unsigned elimateGridInfo::version() {
  return table().version();
}
