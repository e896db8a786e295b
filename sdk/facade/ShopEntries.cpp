/*
 * Opens the currency shop when its switch is on, after reporting the visit.
 */
#include "sdk/facade/ShopEntries.h"

#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/ports/Ports.h"
#include "sdk/ui/Panel.h"
#include "sdk/ui/UIMgr.h"
#include "sdk/ui/UiReport.h"

namespace sdk::facade {

void OpenShopDiamond(bool slide) {
  ConfigData* config = sdk::config::currentConfig();
  if (!config || !config->IsOpenShop()) return;
  sdk::ui::report("pb_shop_new_icon");
  // The move to the diamond page waits for the init callback because it needs the panel's object.
  UIMgr::ins().showUI<Panel>("ShopNewPanel", [slide](Panel& panel) {
    if (slide) sdk::ports::promotion().ShopNewInitDiamond(panel.object());
  });
}

}  // namespace sdk::facade
