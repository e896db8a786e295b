/*
 * Reads the descriptions of image assets without decoding pixels: an atlas's JSON with its named
 * frames, and the size in a PNG's header. Malformed input gives nullptr or nullopt rather than an
 * exception or a partly filled result.
 */
#include "core/resource/ResourceAssets.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

namespace core {

std::optional<SpriteAsset> SpriteAtlasAsset::GetSprite(std::string_view frame) const {
  for (const auto& [frameName, rect] : frames)
    if (frameName == frame) return SpriteAsset{frameName, image, rect};
  return std::nullopt;
}

std::shared_ptr<const SpriteAtlasAsset> SpriteAtlasAsset::read(std::string name, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  // With exceptions turned off, bad JSON yields a discarded value, which fails the is_object()
  // test below.
  nlohmann::json description = nlohmann::json::parse(in, nullptr, false);
  if (!description.is_object() || !description.contains("image") || !description["image"].is_string() ||
      !description.contains("frames") || !description["frames"].is_object())
    return nullptr;
  auto atlas = std::make_shared<SpriteAtlasAsset>();
  atlas->name = std::move(name);
  atlas->file = file;
  // The image path is taken relative to the folder of the description, not the working directory.
  atlas->image = file.parent_path() / description["image"].get<std::string>();
  for (const auto& frame : description["frames"].items()) {
    const nlohmann::json& box = frame.value();
    auto number = [&](const char* key) { return box.contains(key) && box[key].is_number_integer(); };
    // is_object() comes first so the keys are looked up only in an object. One frame with a
    // missing or fractional number rejects the whole atlas.
    if (!box.is_object() || !number("x") || !number("y") || !number("w") || !number("h")) return nullptr;
    atlas->frames.emplace_back(
        frame.key(), PixelRect{box["x"].get<int>(), box["y"].get<int>(), box["w"].get<int>(), box["h"].get<int>()});
  }
  return atlas;
}

std::optional<PixelRect> pngBounds(const std::filesystem::path& file) {
  // Signature (8 bytes), the IHDR chunk's length and type (8), then width and height, big-endian.
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
  auto word = [&](int at) {
    // Bytes 00 00 01 2C give 256 + 44 = 300. Widening to unsigned before the shift keeps a high
    // first byte from overflowing int.
    return static_cast<int>((unsigned{head[at]} << 24) | (unsigned{head[at + 1]} << 16) |
                            (unsigned{head[at + 2]} << 8) | unsigned{head[at + 3]});
  };
  int width = word(16), height = word(20);
  // A stored size of 2^31 or more turns negative as an int, so this test refuses it along with 0.
  if (width <= 0 || height <= 0) return std::nullopt;
  return PixelRect{0, 0, width, height};
}

}  // namespace core
