#pragma once

#include <optional>
#include <string>
#include <vector>

namespace screens {

// Which buttons the title shows once the SDK is ready.
struct LoginButtons {
  bool wechat = false;
  bool apple = false;
  bool guest = false;
  bool start = false;
};

// From the configuration's login options (guest, wechat, apple; each "1" or other text, a missing element
// counting as 0): the WeChat and guest buttons follow their options when one of them is 1 and the cash layer
// is off or the player still has to log in; the Apple button never shows; start shows when no login button
// does. No options: start only.
LoginButtons loginButtonsFor(const std::optional<std::vector<std::string>>& loginOpt, bool isOpenRedBag,
                             bool isNeedLogin);

}  // namespace screens
