// Hand-added members of the generated catalogue row ResourceInfo, included inside its class body. The
// catalogue is keyed by its text id, so the row has no generated id accessors.

// The row of the id, or nothing. The first call reads the catalogue "Resource" into ListDic (a later row
// with the same id replaces an earlier one); later calls only look up.
static const ResourceInfo* GetId(std::string_view id);

// Rows by id, and the ids in catalogue order (a replaced row keeps its first place).
static std::unordered_map<std::string, ResourceInfo> ListDic;
static std::vector<std::string> ListOrder;
static bool isReslove;

// Forgets the index, so the next lookup reads the catalogue again.
static void resetForTest();
