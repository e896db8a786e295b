/*
 * Splits one configured text record into id, title and content when the panel opens, and on
 * closing stores a per-id flag if the toggle is on; gid carries the id between the two steps.
 */
#include "sdk/ui/NotifyPanel.h"

#include <vector>

#include "sdk/CommFun.h"
#include "sdk/storage/Storage.h"
#include "sdk/ui/UiSeams.h"

void NotifyPanel::onInit() {
  IsShowBanner = false;
  IsShowPushGame = false;
  std::optional<std::string> record = sdk::ui::configText("NotifyMsg");
  if (!record) return;
  std::vector<std::string> parts;
  std::size_t at = 0;
  // Empty entries are kept: "7;Hello;" gives three parts, the last one empty.
  for (std::size_t next; (next = record->find(';', at)) != std::string::npos; at = next + 1)
    parts.push_back(record->substr(at, next - at));
  parts.push_back(record->substr(at));
  if (!parts.empty()) gid = parts[0];
  if (parts.size() > 1) CommFun::SetLabel(Lb_Title.get(), parts[1]);
  if (parts.size() > 2)
    CommFun::SetLabel(Lb_Content.get(), parts[2]);
  else
    CommFun::OnError(10002, "NotifyPanel:the notice has " + std::to_string(parts.size()) + " of 3 entries");
}

void NotifyPanel::onHide() {
  if (::ui::Toggle* toggle = tog_isclose.get(); toggle && toggle->isOn() && !gid.empty())
    Storage::setBool("nf-" + gid, true);
}
