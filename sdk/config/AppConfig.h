#pragma once

#include "platform/engine/Component.h"

// A component of the app's scene with no fields and no behaviour.
class AppConfig : public engine::Component {};
