// Hand-added members of the generated element-catalogue row elimateGridInfo, included inside its class body.

// Forgets the catalogue so that the next call reads the asset again.
static void resetForTest();
// The row or null, without GetInfoById's log line.
static const elimateGridInfo* findById(int id);
// Which catalogue is read: the same number while the rows are the same (also across resets that read the same
// text again), a new one when they are built anew.
static unsigned version();
