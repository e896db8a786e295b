#pragma once

// The SDK behind every core/sdk_api service it provides: the log and storage, the app constants, the facade,
// the game bridge and the switches. The texts (Language) and bundles (LoadMgr) are installed by their own
// modules. Keeps every other service installed there.
namespace sdk {
void serveGameApi();
}
