#include "platform/timeline/Clip.h"

#include "platform/display/Instance.h"
#include "platform/display/Shape.h"
#include "platform/timeline/ClassSpace.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using Kind = Action::Kind;

std::shared_ptr<const Symbol> Share(Symbol symbol) {
  return std::make_shared<const Symbol>(std::move(symbol));
}

Action Sends(std::string event) { return {.kind = Kind::kSend, .event = std::move(event)}; }

Layer Spot(std::string name, std::vector<Placement> placements) {
  return {.name = std::move(name), .content = HotSpot{}, .placements = std::move(placements)};
}

std::vector<std::string> NamesIn(const Container& container) {
  std::vector<std::string> names;
  for (const Node* child : container.Children()) names.push_back(child->Name());
  return names;
}

class ClipTest : public support::RuntimeTest {
 protected:
  ClipTest() {
    runtime.sentByFrameScript.Connect(stage, [this](const std::string& s) { sent.push_back(s); });
  }

  std::vector<std::string> sent;
};

TEST_F(ClipTest, AJumpRunsTheLandedScriptAtOnceButOnlyWhenTheFrameChanges) {
  auto& clip = Make<Clip>(Share({.frameCount = 9,
                                 .labels = {{"rest", 3}, {"loop", 6}},
                                 .scripts = {{1, {Sends("one")}},
                                             {3, {Sends("three"), {Kind::kStop}}},
                                             {8, {{Kind::kGotoAndPlay, 6}}}}}));
  clip.GotoAndPlay("rest");
  EXPECT_FALSE(clip.IsPlaying());
  clip.GotoAndPlay(3);
  clip.NextFrame();
  EXPECT_TRUE(clip.IsPlaying());
  EXPECT_EQ(clip.CurrentLabel(), "rest");
  EXPECT_THAT(sent, ElementsAre("one", "three"));

  clip.GotoAndStop(8);
  EXPECT_EQ(clip.CurrentFrame(), 6);
  EXPECT_TRUE(clip.IsPlaying());
  EXPECT_THAT([&] { clip.GotoAndStop("dance"); },
              testing::ThrowsMessage<std::exception>(testing::HasSubstr("dance")));
}

TEST_F(ClipTest, PlaysByItselfOnTheStageAndCountsItsLoops) {
  const auto symbol = Share(
      {.frameCount = 3, .scripts = {{2, {{Kind::kCountLoop}, {Kind::kStopOnLoopCount, 3, 3}}}}});
  const Clip& clip = stage.Add<Clip>(symbol);
  Clip& rescripted = stage.Add<Clip>(symbol);
  rescripted.SetFrameScript(2, [&] { rescripted.Stop(); });

  RunFrames(3);
  EXPECT_EQ(clip.CurrentFrame(), 1);
  RunFrames(20);
  EXPECT_EQ(clip.CurrentFrame(), 3);
  EXPECT_EQ(rescripted.CurrentFrame(), 2);
}

TEST_F(ClipTest, ChildrenComeAndGoInTheirPlacesAndKeepWhatCodeHasSet) {
  auto& clip =
      stage.Add<Clip>(Share({.frameCount = 3,
                             .layers = {Spot("back", {{}, {.frame = 2, .x = 5, .y = 5}}),
                                        Spot("visitor", {{.present = false}, {2}, {3, false}}),
                                        Spot("taken", {{}, {.frame = 2, .x = 1}})}}));
  const Instance<Node> visitor{&clip, "visitor"};
  Node& back = clip.Get<Node>("back");
  back.SetX(0);
  clip.Add<Shape>().SetName("above");
  clip.Get<Node>("taken").RemoveFromParent();
  EXPECT_THROW(*visitor, std::runtime_error);

  clip.GotoAndStop(2);
  EXPECT_THAT(NamesIn(clip), ElementsAre("back", "visitor", "above"));
  EXPECT_EQ(back.Position(), (Point{0, 5}));
  visitor->SetVisible(false);

  clip.GotoAndStop(3);
  EXPECT_FALSE(visitor);
  clip.GotoAndStop(2);
  EXPECT_TRUE(visitor->IsVisible());
}

TEST_F(ClipTest, ANewChildMaySendItsParentElsewhere) {
  const auto herald = Share({.scripts = {{1, {Sends("here")}}}});
  const std::vector<Placement> onlyOnTwo = {{.present = false}, {2}, {3, false}};
  auto& clip = Make<Clip>(
      Share({.frameCount = 3,
             .scripts = {{2, {Sends("two")}}, {3, {Sends("three")}}},
             .layers = {{.content = herald, .placements = onlyOnTwo}, Spot("other", onlyOnTwo)}}));
  runtime.sentByFrameScript.ConnectOnce(clip, [&] { clip.GotoAndStop(3); });
  clip.GotoAndStop(2);
  EXPECT_THAT(sent, ElementsAre("here", "three"));
  EXPECT_EQ(clip.ChildCount(), 0);
}

struct Dragon : Clip {
  Dragon() : Clip("dragon") {}
};

TEST_F(ClipTest, ACompiledClassComesWithItsPackageAndTheFirstDefinitionWins) {
  const auto dragon = Share({.name = "dragon", .hasClass = true, .frameCount = 7});
  const auto cave = Share({.name = "cave",
                           .hasClass = true,
                           .layers = {{.name = "tenant", .content = dragon, .placements = {{}}}}});
  Classes().Register<Dragon>("dragon", "first");
  EXPECT_FALSE(Classes().HasClass("dragon"));
  EXPECT_THROW(Classes().Create("dragon"), std::runtime_error);

  Classes().AddPackage("first", {.symbols = {dragon, cave}});
  Classes().AddPackage("second", {.symbols = {Share({.name = "dragon", .hasClass = true})}});
  const Dragon& tenant = Classes().Create("cave").Get<Dragon>("tenant");
  EXPECT_EQ(tenant.TotalFrames(), 7);
  EXPECT_NE(dynamic_cast<Dragon*>(&tenant.MakeAnother()), nullptr);
}

}  // namespace
}  // namespace platform
