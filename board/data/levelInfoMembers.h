// Hand-added members of the generated level-list row levelInfo, included inside its class body.

// The row of play level id: levels past the end of the first sheet replay its second half in a cycle
// (levelListRowFor); a miss logs " level    无法找到 id = " and the row id.
static const levelInfo* GetInfoById(int id);
// The number of rows of the first sheet.
static int maxLevel();
// Forgets the list so that the next call reads the asset again.
static void resetForTest();
