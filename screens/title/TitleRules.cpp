/*
 * Turns the configuration's login options into title button flags, with start as the fallback.
 */
#include "screens/title/TitleRules.h"

#include <cstddef>

#include "sdk/CommFun.h"

namespace screens {
namespace {

int optionAt(const std::vector<std::string>& options, std::size_t index) {
  return index < options.size() ? CommFun::Str2Int(options[index]) : 0;
}

}  // namespace

LoginButtons loginButtonsFor(const std::optional<std::vector<std::string>>& loginOpt, bool isOpenRedBag,
                             bool isNeedLogin) {
  LoginButtons shown;
  if (loginOpt) {
    const int guest = optionAt(*loginOpt, 0);
    const int wechat = optionAt(*loginOpt, 1);
    // With options {"1", "0"}, guest is 1: cash layer off shows the guest button; cash layer on
    // with no login needed shows start alone.
    if ((guest == 1 || wechat == 1) && (!isOpenRedBag || isNeedLogin)) {
      shown.wechat = wechat == 1;
      shown.guest = guest == 1;
      shown.apple = false;
    }
  }
  shown.start = !shown.wechat && !shown.apple && !shown.guest;
  return shown;
}

}  // namespace screens
