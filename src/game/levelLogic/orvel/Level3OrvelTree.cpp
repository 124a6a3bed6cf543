// The close-up of Marjolein's tree: four balls to hang on the right four of eighteen hooks.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/Main.h"
#include "game/levelLogic/orvel/Level3Orvel.h"
#include "game/tools/Helper.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

namespace ease = platform::ease;

constexpr int kPuzzleFrame = 1;
constexpr int kSolvedFrame = 2;
constexpr int kLitFrame = 3;

constexpr int kAnchorCount = 18;
constexpr double kSnapRadius = 90;
constexpr double kHeldScale = 1.1;
constexpr double kHeldScaleUnderFinger = 1.4;
constexpr double kMoveSeconds = 0.3;
constexpr double kSwapSeconds = 0.7;
constexpr double kSwapPulse = 1.3;

struct BallDesign {
  const char* name;
  int hook;  // the number of its `balpunt` on Janko's card
};
constexpr std::array<BallDesign, 4> kBalls{
    {{"rodeBal", 7}, {"groeneBal", 5}, {"blauweBal", 1}, {"witteBal", 10}}};

// Which ball belongs to which anchor. A ball keeps its anchor while it is held and has its new one
// from the moment it is dropped, so the arrangement is whole whenever the close-up closes.
class Arrangement : public platform::Object {
 public:
  struct Ball {
    Handle<Clip> clip;
    int pos = 0;  // an index into the anchors
    int correctPos = 0;
  };

  // Without saved anchors, the balls stay where they are drawn.
  void SetUp(const Popup& popup, const std::vector<int>& saved) {
    for (int number = 1; number <= kAnchorCount; ++number) {
      anchors_.emplace_back(&popup.Get<Clip>("balpunt" + std::to_string(number)));
    }
    for (const BallDesign& design : kBalls) {
      Clip& clip = popup.Get<Clip>(design.name);
      const int pos = saved.empty() ? NearestAnchor(clip, 0) : saved.at(balls_.size());
      clip.SetPosition(anchors_.at(pos)->Position());
      balls_.push_back({&clip, pos, design.hook - 1});
    }
  }

  const std::vector<Ball>& Balls() const { return balls_; }

  bool IsRight() const {
    return std::ranges::all_of(balls_,
                               [](const Ball& ball) { return ball.pos == ball.correctPos; });
  }

  // False when no anchor is in reach, and the ball goes back to its own.
  bool Drop(Clip& clip) {
    Ball& ball = *std::ranges::find(balls_, &clip, [](const Ball& b) { return b.clip.Get(); });
    const int anchor = NearestAnchor(clip, kNoAnchor);
    if (anchor != kNoAnchor) {
      for (Ball& other : balls_) {
        if (&other != &ball && other.pos == anchor) MakeWay(other, ball.pos);
      }
      ball.pos = anchor;
    }
    Animate(clip, kMoveSeconds)
        .Position(anchors_[ball.pos]->Position())
        .Scale(1)
        .Ease(ease::QuadInOut);
    return anchor != kNoAnchor;
  }

 private:
  static constexpr int kNoAnchor = -1;

  // Of two that are equally near, the earlier.
  int NearestAnchor(const Clip& clip, int otherwise) const {
    int nearest = otherwise;
    double best = kSnapRadius;
    for (int index = 0; index < kAnchorCount; ++index) {
      const double distance = Helper::distancePoints(clip.Position(), anchors_[index]->Position());
      if (distance < best) {
        best = distance;
        nearest = index;
      }
    }
    return nearest;
  }

  void MakeWay(Ball& ball, int anchor) {
    Clip& clip = *ball.clip;
    ball.pos = anchor;
    clip.Parent()->AddChild(clip);
    Animate(clip, kSwapSeconds).Position(anchors_[anchor]->Position());
    Animate(clip, kSwapSeconds / 2).Scale(kSwapPulse).Ease(ease::QuadInOut);
    Animate(clip, kSwapSeconds / 2).Scale(1).Ease(ease::QuadInOut).Delay(kSwapSeconds / 2);
  }

  std::vector<Handle<Clip>> anchors_;
  std::vector<Ball> balls_;
};

void PickUp(Clip& ball) {
  Animate(ball, kMoveSeconds).Scale(Main::MOBILE ? kHeldScaleUnderFinger : kHeldScale);
  ball.Parent()->AddChild(ball);
}

void OfferWhenStill(Clip& ball, bool isDragging) {
  if (!isDragging) ball.SetHandCursor(!IsTweening(ball));
}

}  // namespace

void Level3Orvel::OpenTree(Popup& popup) {
  if (puzzelopgelost && kerstboomlichtjesaan) {
    GotoAndStop(popup, kLitFrame);
    for (const std::string colour : {"rode", "groene", "witte", "blauwe"}) {
      OpenPopupOnClick(popup.Get<Button>(colour + "balknop"), "popup" + colour + "bal");
    }
    // In the last step she has gone indoors, and stays there.
    if (stepNum != kLetOut)
      GotoAndStop(Marjolein_en_kerstboom, "Marjolein_gaat_door_met_versieren");
  } else if (puzzelopgelost) {
    GotoAndStop(popup, kSolvedFrame);
    GotoAndPlay(Marjolein_en_kerstboom, "kerstboom_aan");
    NudgeSnow();
  } else {
    GotoAndStop(popup, kPuzzleFrame);
    NudgeSnow();
    startBallenSleepPuzzel(popup);
  }
}

void Level3Orvel::startBallenSleepPuzzel(Popup& popup) {
  popup.Attached<Arrangement>().SetUp(popup, saveBallen);
  OnClosePopup(popup, [this](Popup& closed) {
    saveBallen.clear();
    for (const auto& ball : closed.Attached<Arrangement>().Balls()) {
      saveBallen.push_back(ball.pos);
      if (ball.clip) RemoveDrag(*ball.clip);
    }
  });
  const auto drop = [this, tree = Handle<Popup>(&popup)](Clip& ball) {
    auto& arrangement = tree->Attached<Arrangement>();
    if (arrangement.Drop(ball) && arrangement.IsRight() && kerstkaartJankogezien) SolveTree(*tree);
  };
  for (const auto& ball : popup.Attached<Arrangement>().Balls()) {
    OnDrag(*ball.clip, PickUp, drop, OfferWhenStill);
  }
}

// The garden waits behind the close-up, so the lights come on once that has closed.
void Level3Orvel::SolveTree(Popup& popup) {
  for (const auto& ball : popup.Attached<Arrangement>().Balls()) {
    RemoveDrag(*ball.clip);
    ball.clip->RemoveFromParent();
  }
  PlaySound("harp");
  RemoveAllClicksOnMC(popup);
  GotoAndStop(popup, kSolvedFrame);
  GotoAndPlay(Marjolein_en_kerstboom, "kerstboom_aan");
  puzzelopgelost = true;
}

}  // namespace game
