#pragma once

// The texts and the loader behind core/sdk_api, and the words of the label placeholders.
namespace sdk {

// Installs Language and LoadMgr into sdk_api::services() (keeping the others) and points
// CommFun::hooks().words at the text table.
void serveUiApi();

}  // namespace sdk
