#pragma once

#include <string>

#include "board/data/LevelDB.h"

// Board constants and the level-record cache.
class gameConstData {
 public:
  static constexpr int GridWith = 70;  // cell size in board units
  static constexpr int GridHeight = 70;
  static constexpr int gridSizeW = 9;  // board columns and rows
  static constexpr int gridSizeH = 9;

  int CurrentGridSizeW = 9;
  int CurrentGridSizeH = 9;
  float currentScale = 1;
  int boomRange = 2;

  // The scene's instance, set when it is created.
  static gameConstData* i;

  // The level record of level file cid, read once and then served from memory. Nothing when the
  // file is missing or empty; nothing and one error line when it does not parse or its map names
  // an element id the catalogue does not hold. An engine reset forgets the records; the next read of a
  // file whose text is the one of the last read copies the record that text gave instead of parsing it,
  // and when the catalogue is the same too, it does not check its map again.
  static const levelBean* getLevelData(int cid);

  // Which record getLevelData(cid) serves: the same number as long as it is read from the same text with
  // the same catalogue (also across resets), a new one otherwise; 0 when it has served none since the last
  // reset.
  static unsigned levelDataVersion(int cid);

  // Forgets every record read so far (a new asset source).
  static void clearLevelCache();
};

// Checks that every key of the map names an element the catalogue holds (or is "-1", "0", or a
// coloured special over a catalogue colour). Returns the first problem, or the empty text.
std::string findUnknownMapElement(const std::string& mapValue);
