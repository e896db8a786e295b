/*
 * Encodes text with libqrencode and paints the module grid into a square greyscale image, giving
 * up with a log line when either part cannot be done.
 */
#include "platform/services/QrCode.h"

#include "platform/engine/Log.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <string>

namespace services {
namespace {

constexpr int kQuietModules = 1;

}  // namespace

std::optional<QrImage> encodeQr(std::string_view text, int size) {
  if (text.empty()) {
    engine::logWarning("No QR code for an empty text");
    return std::nullopt;
  }
  // Byte mode keeps the UTF-8 bytes exactly as given.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                        QR_ECLEVEL_M),
      &QRcode_free);
  if (!code) {
    engine::logWarning("No QR code for a text of " + std::to_string(text.size()) + " bytes: too long");
    return std::nullopt;
  }
  int modules = code->width;
  int withQuietZone = modules + 2 * kQuietModules;
  // Integer division keeps modules equally large. A 21-module code in 256 pixels gives 256 / 23 =
  // 11 pixels per module, and the offset below is (256 - 231) / 2 = 12.
  int scale = size / withQuietZone;
  // An image with fewer pixels per side than modules plus quiet zone gives 0, such as 22 pixels
  // for 21 modules.
  if (scale < 1) {
    engine::logWarning("A QR code of " + std::to_string(modules) + " modules does not fit " + std::to_string(size) +
                       " pixels");
    return std::nullopt;
  }
  int offset = (size - modules * scale) / 2;

  QrImage image;
  image.width = size;
  image.height = size;
  image.pixels.assign(static_cast<std::size_t>(size) * size, 255);
  for (int row = 0; row < modules; ++row) {
    for (int column = 0; column < modules; ++column) {
      // The lowest bit of each byte tells dark from light; the other bits describe the module's
      // role and must be masked off.
      if (!(code->data[row * modules + column] & 1)) continue;
      for (int dy = 0; dy < scale; ++dy) {
        std::uint8_t* line = &image.pixels[static_cast<std::size_t>(offset + row * scale + dy) * size];
        std::fill_n(line + offset + column * scale, scale, std::uint8_t{0});
      }
    }
  }
  return image;
}

}  // namespace services
