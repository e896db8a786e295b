#pragma once

namespace media {

// Keeps SDL video, SDL_image and SDL_ttf initialised while at least one instance lives.
// Headless instances pick SDL's offscreen video driver so no display is ever needed.
class SdlVideo {
 public:
  explicit SdlVideo(bool headless);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace media
