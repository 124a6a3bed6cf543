/*
 * Shows a chapter title and uncovers a description letter by letter as a walking clip passes it,
 * then fades into the level. Start asks for the level to be streamed, and measures the full
 * description before emptying it. From then on Update drives the scene: it sets the walk going
 * after a few updates and compares the walker's position with the stored letter boxes. The end of
 * the walk, not that of the typing, brings on the next level.
 */
#include "game/miscLogic/LevelTransition.h"

#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/elements/Fader.h"
#include "game/tools/Callback.h"
#include "game/tools/TextfieldHandler.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace game {
namespace {

using platform::AutoSize;

constexpr double kDrop = 70;
constexpr double kTuneDelay = 0.8;
constexpr double kTextGrowth = 1.1;
constexpr double kRuleGap = 6;
constexpr double kRuleThickness = 2;
constexpr double kTitleHeight = 200;
constexpr double kDescriptionSlack = 10;
constexpr double kDescriptionThickness = 200;

constexpr int kWalkStartUpdate = 4;
constexpr double kWalkerScale = 1.2;
constexpr double kRunUp = 120;  // before the first letter, and after the last
constexpr double kWalkSpeed = 2.9 / 0.034;
constexpr double kAppearSeconds = 1.5;
constexpr double kVanishSeconds = 0.5;
constexpr double kWalkerFrameSeconds = 1.0 / 30;
constexpr double kLingerSeconds = 1.7;

// Call this once per field, since it enlarges whatever size it finds: 20 becomes 22, and a second
// call would make it 24.2.
void Bind(TextField& field, const std::string& key) {
  platform::TextFormat format = field.Format();
  format.size *= kTextGrowth;
  field.SetFormat(format);
  TextfieldHandler::SetTextfieldTranslation(field, key);
}

}  // namespace

void LevelTransition::Start() {
  CustomFunctions::Start();
  // The registry has just filled in the whole line, in the new language.
  changedLanguage_ = Callback::register_(CallbackEvent::ChangedLanguage, *this,
                                         [this] { levelTF->SetText(lastText); });
  LevelController& levels = *LevelController::me;
  const int chapter = levels.currentLevelInt + 1;
  levels.StreamLevel(chapter, levels.currentLevelType);
  StopMusic();
  OnSecondsPassed(kTuneDelay, [] { PlaySound("NextLevelTuneOrvel"); });

  SetY(kDrop);
  SetUpTitle(chapter);
  SetUpDescription(chapter);
  catw->SetVisible(false);
  catWalking->SetScale(kWalkerScale);
  // The walk starts 120 to the left of the line, so SetUpDescription must have placed the line
  // before this.
  catWalking->SetX(levelTF->X() - kRunUp);
  catWalking->SetAlpha(0);
}

void LevelTransition::Update() {
  // The counter only grows, so the equality holds once, on the fourth update.
  if (++frames == kWalkStartUpdate) StartWalk();
  TypeNextLetter();
  CustomFunctions::Update();
}

void LevelTransition::Remove() {
  StopTweens(catWalking);
  // The callback captures this scene, so it must not outlive it.
  Callback::unregister(changedLanguage_);
  CustomFunctions::Remove();
}

void LevelTransition::SetUpTitle(int chapter) {
  TextField& title = levelNumTF;
  Bind(title, "Title_Chapter" + std::to_string(chapter));
  title.SetAutoSize(AutoSize::kCenter);
  // Auto-sizing has just fitted the box to the words, which gives the rule their width; with a
  // bottom edge at 100 the rule lies at 106. The fixed height comes afterwards, as it would push
  // the rule down.
  const Rect bounds = title.Bounds();
  Add<Shape>(Rect{bounds.x, bounds.Bottom() + kRuleGap, bounds.width, kRuleThickness},
             platform::kWhite);
  title.SetAutoSize(AutoSize::kNone);
  title.SetBoxHeight(kTitleHeight);
}

void LevelTransition::SetUpDescription(int chapter) {
  TextField& line = levelTF;
  Bind(line, "Menu_levelDescription" + std::to_string(chapter));
  line.SetAutoSize(AutoSize::kLeft);
  textWidth = line.BoxWidth();
  line.SetAutoSize(AutoSize::kNone);
  line.SetBoxHeight(line.BoxHeight() + kDescriptionSlack);
  platform::TextFormat format = line.Format();
  format.align = platform::TextAlign::kLeft;
  line.SetFormat(format);
  line.SetThickness(kDescriptionThickness);
  // The boxes have to be taken while the field still holds the whole text, before it is cleared
  // below.
  charRects = line.CharacterBoxes();
  line.SetBoxWidth(textWidth + kDescriptionSlack);
  // Centred by the text's own width, without the slack: on a stage 800 wide, a line of 400 starts
  // at 200.
  line.SetPosition({(Main::WIDTH - textWidth) / 2, (Main::HEIGHT - line.BoxHeight()) / 2});
  origText = platform::DecodeUtf8(line.Text());
  line.SetText("");
}

void LevelTransition::StartWalk() {
  Clip& walker = catWalking;
  const double end = levelTF->X() + textWidth + kRunUp;
  const double seconds = (end - walker.X()) / kWalkSpeed;
  Animate(walker, seconds).X(end).Ease(ease::Linear).Then([this] {
    OnSecondsPassed(kLingerSeconds,
                    [] { Fader::Transition([] { LevelController::me->NextLevel(); }); });
  });
  Animate(walker, kAppearSeconds).Alpha(1);
  Animate(walker, kVanishSeconds).Alpha(0).Delay(seconds - kVanishSeconds);
  // Its hops keep in step with its speed whatever the playback rate is.
  Every(walker, kWalkerFrameSeconds, [this] { catWalking->NextFrame(); });
}

void LevelTransition::TypeNextLetter() {
  if (currentCharI >= charRects.size()) return;
  const std::optional<Rect>& box = charRects[currentCharI];
  // A letter waits until the walker is past its middle, while a character without a box is typed
  // at once. Each update adds one at most.
  if (box && catWalking->X() <= levelTF->X() + box->Center().x) return;
  // Cutting by code points keeps multi-byte characters whole. With currentCharI at 2, this takes
  // the first three and leaves it at 3.
  lastText = platform::EncodeUtf8(origText.substr(0, ++currentCharI));
  levelTF->SetText(lastText);
}

}  // namespace game
