#include "sdk/identity/VerifiedRecord.h"

#include <filesystem>

#include "core/util/UtilityEnv.h"
#include "platform/crypto/Seal.h"
#include "platform/engine/BuildKind.h"
#include "platform/store/InstallSecret.h"
#include "platform/store/ProtectedStore.h"
#include "sdk/CommFun.h"
#include "sdk/settings/SdkSettings.h"

namespace sdk::identity {
namespace {

constexpr const char* kKeyPurpose = "verified identity record";

std::filesystem::path dataPath() {
  return std::filesystem::path(utilityEnv().persistentDataPath);
}

// Built at each use: the settings and the data folder may change between runs of the tests and the program.
std::optional<store::ProtectedStore> recordStore() {
  if (utilityEnv().persistentDataPath.empty()) {
    CommFun::LogErr("verified record: no data folder");
    return std::nullopt;
  }
  std::string secret = sdkSettings().text("identity.recordSecret");
  if (secret.empty()) {
    std::optional<std::string> install = store::installSecret(dataPath() / "install.secret");
    if (!install) {
      CommFun::LogErr("verified record: no key (the install secret cannot be made)");
      return std::nullopt;
    }
    secret = std::move(*install);
  }
  return store::ProtectedStore(dataPath() / "protected", crypto::deriveKey(secret, kKeyPurpose));
}

}  // namespace

bool saveVerifiedRecord(const nlohmann::ordered_json& record) {
  std::optional<store::ProtectedStore> store = recordStore();
  return store && store->set(kRecordName, record.dump());
}

std::optional<VerifiedData> loadVerifiedRecord() {
  std::optional<store::ProtectedStore> store = recordStore();
  if (!store) return std::nullopt;
  std::optional<std::string> text = store->get(kRecordName);
  if (!text) return std::nullopt;
  std::optional<VerifiedData> record = VerifiedData::fromRecord(*text);
  if (!record || !record->isok()) {
    CommFun::LogErr("verified record: the stored record is no positive answer");
    return std::nullopt;
  }
  return record;
}

void removeVerifiedRecord() {
  if (std::optional<store::ProtectedStore> store = recordStore()) store->remove(kRecordName);
}

bool saveTesterRecord() {
  return saveVerifiedRecord({{"error_code", 0}, {"reason", "tester"}, {"tester", true}, {"result", {{"isok", true}}}});
}

bool grantTesterVerification() {
  if (!engine::isDeveloperBuild()) {
    CommFun::LogErr("the verification tester switch exists only in developer builds");
    return false;
  }
  if (!saveTesterRecord()) return false;
  CommFun::SetIsVerified(true);
  return true;
}

}  // namespace sdk::identity
