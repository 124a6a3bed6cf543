/*
 * Drags an item of the yard towards a target and checks the task around it: the size of the item,
 * the way home after a miss, the arrow, and what is held back until the task ends.
 */
#include "Yard.h"
#include "game/elements/MenuButtons.h"

namespace game {
namespace {

class Drags : public Yard {
 protected:
  Clip& item = ClipNamed("item");
  Clip& target = ClipNamed("target");
};

TEST_F(Drags, AMissGoesHomeAndAHitEndsTheTaskWhichHoldsTheHotSpots) {
  const Rect drawn = item.LocalBounds();
  scene->OnClick(Bell(), Note("bell"), kRepeatable);
  scene->OnDragTo(item, target, Note("delivered"));
  // The item is scaled until its diagonal is 120: one drawn 30 by 40 has a diagonal of 50 and gets
  // a scale of 2.4.
  EXPECT_DOUBLE_EQ(item.ScaleX() * std::hypot(drawn.width, drawn.height), 120);

  // Ignored, as hot spots rest during the task. The same click is heard after the delivery.
  player.Click(kBell);
  Play("drag item bell\nwait 2");
  EXPECT_EQ(item.Position(), (Point{300, 650}));
  EXPECT_EQ(Noted(), "");

  Play("drag item target\nwait 0.6");
  player.Click(kBell);
  EXPECT_EQ(Noted(), "delivered bell");
  EXPECT_FALSE(item.IsVisible());
  EXPECT_EQ(item.FindDescendant("pointer"), nullptr);
}

TEST_F(Drags, TheArrowPointsAtTheTargetAndAtHotSpotsThatAreNotIgnored) {
  scene->OnClick(Bell(), [] {});
  scene->OnClick(Door(), [] {});
  scene->OnDragTo(item, target, [] {}, {Door()});
  const Node& arrow = item.Get<Node>("pointer");

  // Here the bell is 300 away and no arrow shows; at 290 it is 140 away and the arrow turns to it.
  Play("press 300 650\nmove 450 150\nwait 1");
  EXPECT_EQ(arrow.ScaleY(), 0);
  Play("move 290 150\nwait 1");
  EXPECT_EQ(arrow.ScaleY(), 0.6);
  EXPECT_NEAR(arrow.Rotation(), 90, 1);  // it is drawn pointing down, so this is left
  Play("move 1000 500\nwait 1");
  EXPECT_NEAR(arrow.Rotation(), 0, 1);
}

TEST_F(Drags, AnItemUnderTheSettingsButtonHidesItUntilTheTaskEnds) {
  Node& settings = MenuButtons::me->settingsButton;
  item.SetPosition(settings.GlobalBounds().Center());
  scene->OnDragTo(item, target, [] {});
  EXPECT_FALSE(settings.IsVisible());
  Play("drag item target\nwait 0.6");
  EXPECT_TRUE(settings.IsVisible());
}

}  // namespace
}  // namespace game
