#include "platform/services/QrCode.h"

#include "platform/engine/Log.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <string>

namespace {

ZXing::Result decode(const services::QrImage& image) {
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  return ZXing::ReadBarcode({image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum}, hints);
}

TEST(QrCode, DecodesBackToItsTextAtLevelM) {
  const std::string texts[] = {
      "https://example.invalid/invite?code=AB12CD&from=qr",
      "邀请码：8866，快来一起玩！",
      "x",
      std::string(1200, 'q'),
  };
  for (const auto& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    auto image = services::encodeQr(text);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 256);
    EXPECT_EQ(image->height, 256);
    auto result = decode(*image);
    ASSERT_TRUE(result.isValid());
    EXPECT_EQ(result.text(), text);
    EXPECT_EQ(result.ecLevel(), "M");
  }
}

// The finder pattern in the top-left corner starts one module in from the code's edge, and the
// code sits in the middle with whole-pixel modules.
TEST(QrCode, HasAOneModuleQuietZoneAndIsCentred) {
  auto image = services::encodeQr("https://example.invalid/a");  // version 2: 25 modules
  ASSERT_TRUE(image.has_value());
  const int modules = 25;
  const int scale = 256 / (modules + 2);
  const int offset = (256 - modules * scale) / 2;

  // Every pixel before the first dark one is light; the first dark pixel is the finder's corner.
  int firstDark = -1;
  for (int i = 0; i < 256 && firstDark < 0; ++i) {
    if (image->isDark(i, i)) firstDark = i;
  }
  EXPECT_EQ(firstDark, offset);
  EXPECT_GE(offset, scale);  // at least one module of quiet zone
  // The finder pattern's outer ring is seven modules wide, then a light separator.
  EXPECT_TRUE(image->isDark(offset + 7 * scale - 1, offset));
  EXPECT_FALSE(image->isDark(offset + 7 * scale, offset));
  // Symmetric placement: the last dark column of the top-right finder mirrors the first.
  EXPECT_TRUE(image->isDark(offset + modules * scale - 1, offset));
  EXPECT_FALSE(image->isDark(offset + modules * scale, offset));
  for (auto value : image->pixels) EXPECT_TRUE(value == 0 || value == 255);
}

TEST(QrCode, RefusesWhatNoCodeCanHold) {
  engine::LogCapture log;
  EXPECT_EQ(services::encodeQr(""), std::nullopt);
  EXPECT_EQ(services::encodeQr(std::string(3000, 'z')), std::nullopt);
  EXPECT_EQ(services::encodeQr("fits in the data but not in 20 pixels", 20), std::nullopt);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(QrCode, OtherSizesStillDecode) {
  auto image = services::encodeQr("size", 100);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 100);
  EXPECT_EQ(decode(*image).text(), "size");
}

}  // namespace
