/*
 * Makes a scene's speech bubbles, places them in a container and removes them with a short fade.
 * The list holds handles: a bubble destroyed with its parent leaves an empty one, which Live
 * filters out and Create clears before it adds the next. Remove acts only on a bubble still in the
 * list, so a second call during the fade does nothing.
 */
#include "game/scripting/Bubbles.h"

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/TextBubble.h"
#include "game/tools/Callback.h"

namespace game {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kFadeRise = 10;

}  // namespace

TextBubble& Bubbles::Create(Point root, const std::string& key, const BubbleOptions& options) {
  auto& bubble = Make<TextBubble>(scene_, root, key, options);
  textBubbles_ = Live();
  textBubbles_.emplace_back(bubble);
  Attach(bubble, options.parent ? options.parent.Get() : scene_.GetTopPopup());
  if (bubble.stayInBounds) bubble.StayWithinBounds();
  Callback::execute(CallbackEvent::MadeTextbox, bubble);
  return bubble;
}

void Bubbles::Remove(Handle<TextBubble> bubble, bool instant) {
  if (!bubble || !bubble->Parent() || std::erase(textBubbles_, bubble) == 0) return;
  bubble->Remove();
  if (instant || Main::loadingGame) {
    StopTweens(bubble);
    bubble->RemoveFromParent();
  } else {
    Animate(bubble, kFadeSeconds).Y(bubble->Y() - kFadeRise).Alpha(0).Then([bubble] {
      bubble->RemoveFromParent();
    });
  }
  // This does not wait for the fade, so the bubble can still be on display here.
  LevelFunctions::RemoveTextBox(bubble->textbox);
}

// One that was in a popup has gone with it.
std::vector<Handle<TextBubble>> Bubbles::Live() const {
  std::vector<Handle<TextBubble>> live = textBubbles_;
  std::erase(live, Handle<TextBubble>());
  return live;
}

void Bubbles::Attach(TextBubble& bubble, Container* parent) {
  if (!parent) return scene_.AddChild(bubble);
  if (parent != scene_.GetTopPopup()) {
    const Point onScreen = GraphicsController::contentHolder->LocalToGlobal(bubble.Position());
    // The position is given in the content holder's space, so it goes through the screen's to the
    // parent's.
    bubble.SetPosition(parent->GlobalToLocal(onScreen));
  }
  parent->AddChild(bubble);
}

}  // namespace game
