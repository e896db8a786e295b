/*
 * Seals each text with the store's key and keeps it in a file named by a digest of its name. set()
 * seals, makes the folder and replaces the file whole; get() reverses this, passing the same name
 * that the text was sealed with.
 */
#include "platform/store/ProtectedStore.h"

#include "platform/crypto/Digest.h"
#include "platform/crypto/Seal.h"
#include "platform/engine/Log.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/DataFolder.h"

namespace store {

ProtectedStore::ProtectedStore(std::filesystem::path folder, std::string key)
    : folder_(std::move(folder)), key_(std::move(key)) {}

std::filesystem::path ProtectedStore::fileFor(std::string_view name) const {
  // The same name gives the same digest, so a later set replaces the earlier file and get finds it
  // without an index.
  return folder_ / (crypto::sha256Hex(name) + ".sealed");
}

bool ProtectedStore::set(std::string_view name, std::string_view text) {
  std::optional<std::string> sealed = crypto::seal(key_, text, name);
  std::string error;
  if (!sealed) {
    engine::logError("Protected store: cannot encrypt (the key must be 32 bytes)");
    return false;
  }
  if (!ensureFolder(folder_, &error) || !writeFileAtomically(fileFor(name), *sealed, &error)) {
    engine::logError("Protected store: " + error);
    return false;
  }
  return true;
}

std::optional<std::string> ProtectedStore::get(std::string_view name) const {
  std::optional<std::string> sealed = readWholeFile(fileFor(name));
  // A missing file is an ordinary answer and stays out of the log; so does one that cannot be
  // read.
  if (!sealed) return std::nullopt;
  std::optional<std::string> text = crypto::unseal(key_, *sealed, name);
  // The name may be personal; the log gives only the file.
  if (!text) engine::logError("Protected store: " + fileFor(name).string() + " cannot be opened with this key");
  return text;
}

bool ProtectedStore::remove(std::string_view name) {
  // Removing a file that does not exist sets no error, so the result is true then too.
  std::error_code ec;
  std::filesystem::remove(fileFor(name), ec);
  return !ec;
}

}  // namespace store
