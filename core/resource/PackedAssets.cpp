#include "core/resource/PackedAssets.h"

#include <fstream>
#include <system_error>

#include "platform/engine/Reset.h"
#include "platform/media/SpriteLibrary.h"

namespace core {
namespace {

struct Roots {
  std::filesystem::path assets = MATCH3_ASSETS_DIR;
  std::filesystem::path generated = media::generatedAssetsDir();
};

Roots& roots() {
  static Roots current;
  return current;
}

const engine::ResetHook resetRoots{"core.PackedAssets", engine::ResetLayer::Core, [] { roots() = Roots{}; }};

bool isSafeRelative(const std::filesystem::path& path) {
  if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::optional<std::filesystem::path> findPackedAsset(std::string_view relativePath) {
  std::filesystem::path relative(relativePath);
  if (!isSafeRelative(relative)) return std::nullopt;
  for (const auto* root : {&roots().assets, &roots().generated}) {
    if (root->empty()) continue;
    std::filesystem::path file = *root / relative;
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> readPackedAsset(std::string_view relativePath) {
  std::optional<std::filesystem::path> file = findPackedAsset(relativePath);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // One read of the whole file into a string of its size (assets are read at every level start).
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

void setPackedAssetRoots(std::filesystem::path assets, std::filesystem::path generated) {
  roots() = Roots{};
  if (!assets.empty()) roots().assets = std::move(assets);
  if (!generated.empty()) roots().generated = std::move(generated);
}

}  // namespace core
