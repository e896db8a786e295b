/*
 * Fills the help panel's two labels from the current configuration and copies either value to the
 * screens' clipboard with a toast.
 */
#include "screens/title/WxTipPanel.h"

#include "platform/services/Clipboard.h"
#include "platform/ui/Text.h"
#include "screens/title/ScreenClipboard.h"
#include "sdk/CommFun.h"
#include "sdk/config/ConfigData.h"
#include "sdk/config/ConfigHooks.h"
#include "sdk/ui/UIMgr.h"

namespace {

// The member pointer lets one null check serve every text; without a configuration the result is
// empty.
std::string configText(std::string (ConfigData::*read)() const) {
  const ConfigData* config = sdk::config::currentConfig();
  return config ? (config->*read)() : std::string();
}

}  // namespace

void WxTipPanel::onInit() {
  IsShowPushGame = true;
  const std::string content = configText(&ConfigData::WxPanelContent);
  // A template "Group %s" with id "123" shows "Group 123". An empty template leaves the label's
  // existing text, while the name below is set even when empty.
  if (!content.empty()) CommFun::SetLabel(Lb_Content.get(), content, configText(&ConfigData::QQGroupID));
  CommFun::SetLabel(Lb_AppName.get(), configText(&ConfigData::WxOfficialName));
}

void WxTipPanel::onConfirmClick() {
  hide(true);
}

void WxTipPanel::onCopyQQ() {
  copy(configText(&ConfigData::QQGroupID));
}

void WxTipPanel::onCopyWxName() {
  copy(configText(&ConfigData::WxOfficialName));
}

void WxTipPanel::copy(const std::string& value) {
  screens::screenClipboard().setText(value);
  // The value itself, not the clipboard read back: a failed write must not show another program's text.
  UIMgr::ins().ShowToastTip("复制【" + value + "】成功!");
}
