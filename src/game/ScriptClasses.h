// The compiled classes that are made by name: the scenes and the popups that have code.
#pragma once

namespace platform {
class ClassSpace;
}

namespace game {

void RegisterScriptClasses(platform::ClassSpace& classes);

}  // namespace game
