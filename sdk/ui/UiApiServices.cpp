/*
 * Adapts the Language and LoadMgr of the UI to the sdk_api interfaces and installs both in
 * serveUiApi, along with the word list for CommFun; texts and templates are looked up at each
 * call, so nothing is cached here.
 */
#include "sdk/ui/UiApiServices.h"

#include "core/sdk_api/SdkApi.h"
#include "sdk/CommFun.h"
#include "sdk/lang/Language.h"
#include "sdk/ui/LoadMgr.h"

namespace sdk {
namespace {

class ApiLanguage final : public sdk_api::Language {
 public:
  std::string G_TOAST_TIPS1() const override { return ::Language::G_TOAST_TIPS1(); }
};

class ApiLoadMgr final : public sdk_api::LoadMgr {
 public:
  std::string GetABName() const override { return ::LoadMgr::ins().GetABName(); }
  std::optional<std::string> GetPrefabByName(std::string_view name) override {
    return ::LoadMgr::ins().GetPrefabByName(name);
  }
};

}  // namespace

void serveUiApi() {
  // Static, because the installed services hold plain pointers to both objects.
  static ApiLanguage language;
  static ApiLoadMgr loadMgr;
  sdk_api::Services services = sdk_api::services();
  services.language = &language;
  services.loadMgr = &loadMgr;
  sdk_api::install(services);
  CommFun::hooks().words = [] {
    // G_HB is read only when the table has the key "HB"; otherwise that word is empty.
    return CommFun::MinganWords{::Language::GetStrByKey("HB") ? ::Language::G_HB() : "",
                                ::Language::G_TX(),
                                ::Language::G_DW(),
                                ::Language::G_ZQ(),
                                ::Language::G_QT(),
                                ::Language::G_JF(),
                                ::Language::G_LQ()};
  };
}

}  // namespace sdk
