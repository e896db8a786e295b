#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// QR codes for invitation links: the text's UTF-8 bytes, error correction level M, a quiet zone of
// one module, drawn into a square image (256 by 256 pixels unless asked otherwise) with the code
// scaled by a whole factor and centred.
namespace services {

struct QrImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row by row from the top; 0 is a dark module, 255 light

  bool isDark(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] == 0; }
};

inline constexpr int kQrImageSize = 256;

// Nothing (with a log line) when the text is empty or too long for any QR code, or the image too
// small for the code.
std::optional<QrImage> encodeQr(std::string_view text, int size = kQrImageSize);

}  // namespace services
