#pragma once

#include "platform/media/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace media {

// Pixels in memory, RGBA, row by row from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool empty() const { return width <= 0 || height <= 0; }
  Color at(int x, int y) const;
};

// PNG files; a file that cannot be read gives an empty image and a log line.
Image loadPng(const std::string& path);
bool savePng(const Image& image, const std::string& path);

}  // namespace media
