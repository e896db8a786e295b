#pragma once

#include "core/util/ConversionOps.h"
#include "core/util/FileOps.h"
#include "core/util/GeometryOps.h"
#include "core/util/ListOps.h"
#include "core/util/MiscOps.h"
#include "core/util/ProgressOps.h"
#include "core/util/RandomOps.h"
#include "core/util/SceneOps.h"
#include "core/util/TextFormatOps.h"
#include "core/util/TimeFormatOps.h"
#include "core/util/TransformOps.h"
#include "core/util/WidgetOps.h"

// Every family of operations that both utility libraries share. Library is the library itself, for the
// operations that go through its own float parser and for its own instance cache.
template <class Library>
struct UtilityFamilies : ConversionOps,
                         FloatConversionOps<Library>,
                         TextFormatOps,
                         TimeFormatOps,
                         GeometryOps,
                         RandomOps,
                         ListOps,
                         ProgressOps,
                         MiscOps,
                         FileOps,
                         TransformOps,
                         SceneOps<Library>,
                         WidgetOps {};
