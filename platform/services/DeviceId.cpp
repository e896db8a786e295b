/*
 * Gives the installation a lasting id by reading it from a file, checking its form, and generating
 * and storing a new one when that fails.
 */
#include "platform/services/DeviceId.h"

#include "platform/crypto/RandomId.h"
#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"

namespace services {
namespace {

// Accepts 36 characters with dashes at 8, 13, 18 and 23 and lowercase hex elsewhere; uppercase
// digits are refused, and version bits are not looked at.
bool looksLikeUuid(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string loadDeviceId(const std::filesystem::path& dataFolder) {
  std::filesystem::path file = dataFolder / kDeviceIdFileName;
  std::optional<std::string> stored = store::readWholeFile(file);
  if (stored) {
    // The id is stored with a line end, which would make it 37 characters and fail the check.
    std::string id = *stored;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    if (looksLikeUuid(id)) return id;
    engine::logWarning("The device id in " + file.string() + " is not valid; a new one replaces it");
  }
  std::string id = crypto::randomUuid();
  std::string error;
  if (!store::writeFileAtomically(file, id + "\n", &error)) {
    engine::logError("Cannot store the device id (" + error + "); it lasts for this run only");
  }
  return id;
}

}  // namespace services
