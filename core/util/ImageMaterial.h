#pragma once

#include <string>

#include "platform/engine/Component.h"

// The material an image is given, as the file of the material asset the loader handed over; empty for the
// default material. The UI layer draws every image with its default material: this keeps the choice on the
// image's object for whatever draws or checks it.
class ImageMaterial : public engine::Component {
 public:
  std::string file;
};
