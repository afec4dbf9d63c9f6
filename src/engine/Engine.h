#pragma once

// What nearly all game code uses; it is precompiled. The field's headers are included one by one.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/EventBus.h"
#include "engine/core/Json.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
