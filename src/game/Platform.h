// The names of the platform that game code uses all the time.
#pragma once

#include "platform/Runtime.h"
#include "platform/display/Button.h"
#include "platform/display/Instance.h"
#include "platform/timeline/Clip.h"

namespace platform {
class Bitmap;
class Shape;
class TextField;
}  // namespace platform

namespace game {

namespace ease = platform::ease;

using platform::Connection;
using platform::Function;
using platform::Handle;
using platform::Handler;
using platform::Kept;
using platform::Make;
using platform::Object;

using platform::Matrix;
using platform::Point;
using platform::Rect;
using platform::Rgb;

using platform::Bitmap;
using platform::Button;
using platform::Clip;
using platform::Container;
using platform::FrameRef;
using platform::Instance;
using platform::Node;
using platform::PointerEvent;
using platform::Shape;
using platform::TextField;

using platform::After;
using platform::Animate;
using platform::Every;
using platform::EveryFrame;
using platform::FinishTweens;
using platform::IsTweening;
using platform::OnNextFrame;
using platform::StopTweens;
using platform::Tween;

using platform::Classes;
using platform::Now;
using platform::NowMilliseconds;
using platform::Random;
using platform::TheDevice;
using platform::TheStage;

}  // namespace game
