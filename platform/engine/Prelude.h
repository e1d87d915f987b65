// What a game includes: the whole engine, by its short names.
#pragma once

#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ImageCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Events.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/GlyphLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

using namespace engine;
