#pragma once

#include <string>

#include "core/sdk_api/SdkApi.h"

namespace services {
class UrlOpener;
}

// The title's agreement and privacy pages: their addresses are settings (the settings file's "sdk" object,
// group "pages": userAgreementCn, termsEn, privacyCn, privacyEn; shipped defaults in
// assets/config/sdk-settings.json), opened through the installed opener.
namespace screens {

enum class TitlePage { UserAgreement, Privacy };

// The page's address for the language: the Chinese page for CN, the English one otherwise.
std::string titlePageAddress(TitlePage page, sdk_api::ELanguage language);

// Opens an absolute http or https address (services::isOpenableUrl) through the installed opener. Anything
// else, or no opener installed, is one log line and nothing opens. False when nothing was opened.
bool openTitlePage(const std::string& url);

// The opener of the pages (app/: the desktop's, tests: a recording one); nullptr uninstalls. engine::reset()
// uninstalls.
void installTitlePageOpener(services::UrlOpener* opener);

}  // namespace screens
