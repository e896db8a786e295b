/*
 * Picks the address of a title page from the SDK settings and opens it through a replaceable
 * opener. One pointer, set by installTitlePageOpener() and cleared on engine reset, is the only
 * shared state.
 */
#include "screens/title/PageLinks.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reset.h"
#include "platform/services/UrlOpener.h"
#include "sdk/settings/SdkSettings.h"

namespace screens {
namespace {

services::UrlOpener*& opener() {
  // A local static is initialised on first use, so the order in which files initialise their
  // globals does not matter.
  static services::UrlOpener* installed = nullptr;
  return installed;
}

const engine::ResetHook resetOpener{"screens.titlePages", engine::ResetLayer::Screens, [] { opener() = nullptr; }};

}  // namespace

std::string titlePageAddress(TitlePage page, sdk_api::ELanguage language) {
  const bool chinese = language == sdk_api::ELanguage::CN;
  switch (page) {
    case TitlePage::UserAgreement:
      return sdk::sdkSettings().text(chinese ? "pages.userAgreementCn" : "pages.termsEn");
    case TitlePage::Privacy:
      return sdk::sdkSettings().text(chinese ? "pages.privacyCn" : "pages.privacyEn");
  }
  return {};
}

bool openTitlePage(const std::string& url) {
  // The address is checked before the opener, so a bad one is reported as refused even when no
  // opener is installed.
  if (!services::isOpenableUrl(url)) {
    engine::logWarning("title: refused to open the page address \"" + url + "\" (only http and https open)");
    return false;
  }
  if (!opener()) {
    engine::logInfo("title: no page opener; not opened: " + url);
    return false;
  }
  return opener()->open(url);
}

void installTitlePageOpener(services::UrlOpener* o) {
  opener() = o;
}

}  // namespace screens
