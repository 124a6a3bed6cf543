/*
 * Opens popups one above the other and closes them from the top down. Open builds a shade and a
 * holder around the new popup, starts its growth, puts it on the stack and only then calls the
 * open handlers. The close button and a press outside both end in CloseTop, which takes the popup
 * off the stack, starts the closing animation and runs the close handlers. The holders stay until
 * the popup has left the stage, so handlers can still work with it. One flag, canClosePopup_,
 * decides for the whole stack whether a press outside counts.
 */
#include "game/scripting/PopupStack.h"

#include <memory>
#include <utility>

#include "game/LevelFunctions.h"
#include "game/Main.h"
#include "game/controllers/GraphicsController.h"
#include "game/elements/MenuButtons.h"
#include "game/tools/Callback.h"
#include "platform/display/Shape.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

constexpr double kShadeAlpha = 0.85;
constexpr double kShadeSeconds = 0.5;
constexpr double kFadeInSeconds = 0.7 * Popup::kOpeningSeconds;
constexpr double kClosingSeconds = 0.4;
constexpr double kSecondsBeforeClickOut = 0.6;
constexpr double kCloseButtonSeconds = 0.2;
constexpr double kCloseButtonSlack = 10;  // so much may overlap the settings button on the desktop

// Black over the whole screen, whichever layer it is moved to and whatever becomes of the window.
class Shade : public Shape {
 public:
  Shade() {
    addedToStage.Connect(*this, [this] { CoverScreen(); });
    TheStage().exitFrame.Connect(*this, [this] { CoverScreen(); });
  }

 private:
  void CoverScreen() {
    constexpr double kOverlap = 2;
    Clear();
    // The stage's rectangle is turned into the shade's own coordinates. In a layer scaled by 2 it
    // is drawn at half size and so comes out full size.
    FillRect(GlobalTransform().Inverse().Apply(TheStage().Area().Inflated(kOverlap)),
             platform::kBlack);
  }
};

// Close handlers may take a closed popup and its shade away in their own manner. Once both have
// gone, so do the holders.
void RemoveHoldersWhenEmpty(Popup& popup) {
  // Waits while the popup is on the stage. The holder and the shade are looked at separately
  // because a prompt moves them to other layers, where removing the outer holder would not take
  // them along.
  EveryFrame(popup.popupHolderHolder, [outer = popup.popupHolderHolder, holder = popup.holder,
                                       shade = popup.shade, popup = Handle(popup)] {
    if (popup && popup->IsOnStage()) return;
    if (holder) holder->RemoveFromParent();
    if (!shade || !shade->IsOnStage()) outer->RemoveFromParent();
  });
}

}  // namespace

Popup& PopupStack::Open(const std::string& popupClass, PopupHandler onCloseCallback,
                        PopupLook look) {
  // A ban that AllowClosing set for an earlier popup does not carry over to this one.
  canClosePopup_ = true;
  Popup& popup = Classes().Create<Popup>(popupClass);
  popup.context = scene_;
  popup.onPreOpenCallbackUser();
  popup.SetName(popupClass);
  popup.openedInMenu = MenuButtons::me->menuOpen;
  popup.onCloseCallback_ = std::move(onCloseCallback);

  Mount(popup);
  const Point goal = popup.CenteredPosition();
  StartGrowing(popup, goal, look);
  // On the stack before the open handlers run, so Top() gives them this popup.
  open_.emplace_back(popup);
  AddCloseButton(popup);
  ListenForClickOutside(popup);

  popup.onOpenCallbackUser();
  Callback::execute(CallbackEvent::openedPopup, popup, scene_);
  KeepCloseButtonClear(popup, goal);
  return popup;
}

void PopupStack::CloseTop(bool instant) {
  if (open_.empty()) return;
  Popup& popup = open_.back();
  // Popped before the close handlers run, so to them Top() is the popup beneath, and one that they
  // open goes on top of that.
  open_.pop_back();
  popup.shade->SetTakesInput(false);
  popup.holder->SetTakesInput(false);
  RemoveHoldersWhenEmpty(popup);

  // The animation starts first, so that a close handler can stop or replace it.
  if (!instant) AnimateAway(popup);
  scene_.ExecuteCallback([&] { RunCloseRoutine(popup); });
  Callback::execute(CallbackEvent::closedPopup, popup, scene_);
  // Comes last, so that the handlers still find the popup on the display.
  if (instant) Dismiss(popup, true);
}

void PopupStack::Dismiss(Popup& popup, bool instant) {
  if (!instant) return AnimateAway(popup);
  for (const Handle<Node>& piece :
       {Handle<Node>(popup.holder), popup.shade, Handle<Node>(popup.popupHolderHolder)}) {
    if (!piece) continue;
    StopTweens(piece);
    piece->RemoveFromParent();
  }
}

// Without a popup it takes the top one. The flag changes even when nothing is open or another
// popup is named, while the button that shrinks or grows is the chosen popup's. CloseTop does not
// ask the flag, so scripts can still close.
void PopupStack::AllowClosing(bool canClose, Popup* popup) {
  canClosePopup_ = canClose;
  if (!popup) popup = Top();
  if (!popup || !popup->closeButton) return;

  const Handle<Clip> button = popup->closeButton;
  if (canClose) button->SetVisible(true);
  button->SetTakesInput(canClose);
  button->SetAlpha(1);
  StopTweens(button);
  Animate(button, kCloseButtonSeconds).Scale(canClose ? Popup::CloseButtonScale() : 0);
  // On its own, since the button's feedback may replace the scaling.
  if (!canClose) Animate(button, kCloseButtonSeconds).Then([button] { button->SetVisible(false); });
}

void PopupStack::Mount(Popup& popup) {
  auto& outer = Make<Container>();
  // The holder carries position, scale and mask, and the popup inside it carries the fade-in, so
  // the two animations do not touch the same node.
  popup.popupHolderHolder = outer;
  popup.shade = outer.Add<Shade>();
  popup.holder = outer.Add<Container>();
  popup.holder->AddChild(popup);
  GraphicsController::popups->AddChild(outer);

  popup.shade->SetAlpha(0);
  Animate(popup.shade, kShadeSeconds).Alpha(kShadeAlpha);
}

void PopupStack::StartGrowing(Popup& popup, Point goal, PopupLook look) {
  const Point origin = look.fromMouse
                           ? GraphicsController::popups->GlobalToLocal(TheStage().PointerPosition())
                           : Point{Main::WIDTH / 2, Main::HEIGHT / 2};
  // Kept for AnimateAway, which shrinks the popup back to the point it grew from.
  popup.originX = origin.x;
  popup.originY = origin.y;
  popup.holder->SetPosition(origin);
  popup.holder->SetScale(0);
  popup.GrowTo(goal);

  if (look.drawOutline) popup.holder->SetMask(platform::Mask{});
  popup.redrawMask();
  popup.SetAlpha(0);
  Animate(popup, kFadeInSeconds).Alpha(1);
}

void PopupStack::AddCloseButton(Popup& popup) {
  // The button hangs on the outer holder and not on the one that grows, so it keeps its own size
  // but has to be moved along with the popup.
  Clip& button = popup.popupHolderHolder->Add<Clip>("PopupCloseButton");
  popup.closeButton = button;
  button.SetAlpha(0);
  button.SetScale(Popup::CloseButtonScale());
  scene_.OnClickButton(button, [this] { CloseTop(false); });
  Animate(button, Popup::kOpeningSeconds).Alpha(1);

  // It follows the corner while it fades in, as the popup grows; later moves are the mover's.
  const auto placement = std::make_shared<Connection>();
  *placement = TheStage().exitFrame.Connect(
      button, [popup = Handle(popup), placement, until = Now() + Popup::kOpeningSeconds,
               placedFor = Matrix()]() mutable {
        const Matrix transform = popup->holder->Transform();
        if (transform != std::exchange(placedFor, transform)) popup->closeButtonUpdatePosition();
        if (Now() >= until) placement->Disconnect();
      });
}

// Tries the button at the popup's final place, and sends it left if the settings button is there.
void PopupStack::KeepCloseButtonClear(Popup& popup, Point goal) {
  Container& holder = popup.holder;
  // The popup has only begun to grow, so its place and scale are put aside for the trial and
  // restored afterwards.
  const Point position = holder.Position();
  const double scale = holder.ScaleX();
  holder.SetPosition(goal);
  holder.SetScale(1);
  popup.closeButtonUpdatePosition();
  const Rect place =
      popup.closeButton->GlobalBounds().Inflated(Main::MOBILE ? 0 : -kCloseButtonSlack);
  popup.closeButtonOnLeft_ = place.Intersects(MenuButtons::me->settingsButton->GlobalBounds());

  holder.SetPosition(position);
  holder.SetScale(scale);
  popup.closeButtonUpdatePosition();
}

void PopupStack::ListenForClickOutside(Popup& popup) {
  // Presses in the first 0.6 seconds are ignored, so a quick second click does not close what the
  // first one opened.
  popup.clickListener_ = TheStage().pressed.Connect(
      popup, [this, &popup, from = Now() + kSecondsBeforeClickOut](const PointerEvent& event) {
        if (Now() >= from && IsClosedByPress(popup, event.position)) CloseTop(false);
      });
}

// A popup beneath another one does not react, nor does one opened in the menu once the menu is
// closed, or the other way round. With closeOnClickAnywhere a press inside the shown area closes
// it too.
bool PopupStack::IsClosedByPress(const Popup& popup, Point position) const {
  if (&popup != Top() || !popup.canClickOut || !canClosePopup_) return false;
  if (MenuButtons::me->menuOpen != popup.openedInMenu) return false;
  if (MenuButtons::me->IsPositionOnMe(position)) return false;
  return popup.closeOnClickAnywhere ||
         !popup.holder->GlobalTransform().Apply(popup.ShownArea()).Contains(position);
}

void PopupStack::RunCloseRoutine(Popup& popup) {
  popup.clickListener_.Disconnect();
  scene_.RemoveClick(popup.closeButton);
  popup.closeButton->EndTasks();
  popup.closeButton->RemoveFromParent();
  // Copies, since a handler may set another.
  for (const PopupHandler& handler : {popup.onCloseCallbackUser, popup.onCloseCallback_}) {
    if (handler) handler(popup);
  }
  scene_.RemoveAllClicksOnMC(popup);
}

void PopupStack::AnimateAway(Popup& popup) {
  // The handle may be empty if the shade has already gone. Shade and holder wait for the same
  // closeDelay, then fade in 0.5 and 0.4 seconds. With noTweenDown the popup fades where it
  // stands.
  if (const Handle<Node> shade = popup.shade) {
    Animate(shade, kShadeSeconds).Alpha(0).Delay(popup.closeDelay).Then([shade] {
      shade->RemoveFromParent();
    });
  }
  const Handle<Container> holder = popup.holder;
  Tween closing = Animate(holder, kClosingSeconds);
  closing.Alpha(0).Delay(popup.closeDelay).Then([holder] { holder->RemoveFromParent(); });
  if (!popup.noTweenDown) closing.Position({popup.originX, popup.originY}).Scale(0);
}

}  // namespace game
