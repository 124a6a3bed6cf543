// The names of the platform that game code uses all the time.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/lifetime/Handle.h"
#include "platform/lifetime/Handler.h"
#include "platform/lifetime/Signal.h"

namespace platform {
class Button;
class Clip;
class Container;
class Node;
class Shape;
class TextField;
struct FrameRef;
}  // namespace platform

namespace game {

using platform::Button;
using platform::Clip;
using platform::Connection;
using platform::Container;
using platform::FrameRef;
using platform::Handle;
using platform::Handler;
using platform::Node;
using platform::Object;
using platform::Point;
using platform::Rect;
using platform::Shape;
using platform::TextField;

}  // namespace game
