// Hand-added members of the generated catalogue asset Resource, included inside its class body.

// The catalogue is read from its packed asset directly: the loader needs it to find everything else.
static constexpr const char* PackedPath = "Resource.asset";
// The catalogue from its packed asset; empty (with an error line) when it is missing or unreadable.
static Resource load();
