#pragma once

#include "platform/media/AudioBackend.h"

#include <memory>

namespace media {

// The backend the game's audio service plays through, for the whole run. Until one is set, a null
// backend answers (plays nothing, logs what it would play).
AudioBackend& audio();
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

}  // namespace media
