/*
 * Keeps the one audio backend in a function-local static, made on first use.
 */
#include "platform/media/Audio.h"

#include "platform/media/NullAudioBackend.h"

namespace media {
namespace {
std::unique_ptr<AudioBackend>& current() {
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}
}  // namespace

AudioBackend& audio() {
  return *current();
}

void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
  // The assignment destroys the previous backend, so references audio() gave earlier end here.
  current() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

}  // namespace media
