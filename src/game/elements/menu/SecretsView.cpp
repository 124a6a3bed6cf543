/*
 * Shows the secrets as small pictures of their popups, covered by a lock until the save says they
 * are found, and offers to forget them all. Pictures, popups, icons and save keys share one index
 * from 0, which is the garden's number less one. UpdateAchievements brings the icons in line with
 * the save, UpdateButtons the two buttons below. ForgetSecrets clears the save first and then
 * calls both.
 */
#include "game/elements/menu/SecretsView.h"

#include "game/controllers/GraphicsController.h"
#include "game/controllers/LevelController.h"
#include "game/elements/MenuContent.h"
#include "game/elements/Textbox.h"
#include "game/tools/Callback.h"
#include "game/tools/Helper.h"
#include "game/tools/SaveLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/timeline/ClassSpace.h"

namespace game {
namespace {

// In the order of the gardens.
constexpr const char* kSecretPopups[] = {"popupgroenekat", "popupdraak", "popupmistletoe",
                                         "popupkatinkribbe", "popupsneeuwman"};
constexpr int kSecretCount = std::size(kSecretPopups);
constexpr int kSecretKeys = 9;  // a reset clears more than this edition shows
constexpr int kDragonPose = 145;

constexpr Rect kPictureRoom{-32, -27.2, 64, 54.4};
constexpr double kPictureDensity = 8;  // pixels to a unit of the menu, which is shown much enlarged
constexpr double kArtworkScale = 0.3;
constexpr double kGapAboveButtons = 28;

std::string KeyOf(int index) { return MenuContent::GetSecretString() + std::to_string(index); }

bool IsFound(int index) { return SaveLoader::GetData(KeyOf(index)).Flag(); }

int CountFound() {
  int found = 0;
  for (int i = 0; i < kSecretCount; ++i) found += IsFound(i);
  return found;
}

platform::Picture PictureOf(const char* popupClass) {
  Clip& popup = Classes().Create(popupClass);
  // Measured before the dragon is posed, so the pose has no effect on the size of the picture.
  const Rect bounds = popup.LocalBounds();
  // Popups without such a child give null here and are taken as they are.
  if (auto* dragon = dynamic_cast<Clip*>(popup.FindChild("draak")))
    dragon->GotoAndStop(kDragonPose);

  const Rect shown = Helper::FitShowAll(bounds, kPictureRoom);
  // The density is counted in the popup's own units. A popup 640 by 544 is shown 64 wide, so it is
  // drawn at 8 * 64 / 640 = 0.8 pixels to a unit: 512 pixels across, or 8 for each unit shown.
  platform::Picture picture = Snapshot(popup, bounds, kPictureDensity * shown.width / bounds.width);
  picture.bounds = shown;
  return picture;
}

// Passed as the callback for opening: it hangs the shade and the popup in two layers of the
// interface.
void LiftAboveMenu(Popup& secret) {
  GraphicsController::uiFill->AddChild(secret.shade);
  GraphicsController::uiShowAll2->AddChild(secret.popupHolderHolder);
  secret.canClickOut = true;
}

}  // namespace

std::string MenuContent::GetSecretString() {
  // The prefix follows the type of the current level, so reading, counting and resetting all work
  // on the keys of that type alone.
  return LevelController::me->currentLevelType == kOrvelType ? "secretOrvel_" : "secret_";
}

bool MenuContent::FoundAllAchievements() { return CountFound() == kSecretCount; }

bool MenuContent::HasAnyAchievement() { return CountFound() > 0; }

void MenuContent::ResetSecrets() {
  // The writes pass false, and a single Save after the loop stores them together.
  for (int i = 0; i < kSecretKeys; ++i) SaveLoader::SetData(KeyOf(i), 0, false);
  SaveLoader::me->Save();
}

SecretsView::SecretsView(MenuContent& panel)
    : MenuView(panel, "Menu_title_secrets"),
      restartButHolderAchievements_(AddTextButton(*this, "Menu_reset")),
      prizeAchievements_(AddTextButton(*this, "Menu_win_button")) {
  const Rect grid = LayoutElements(
      kSecretCount, [this](int index) -> Node& { return CreateSecretButton(index); });
  // The buttons' origins lie in the middle of their faces, so half a face is added to keep the gap
  // clear.
  const double line =
      grid.Bottom() + kGapAboveButtons + SizeOf(restartButHolderAchievements_).y / 2;
  restartButHolderAchievements_.SetY(line);
  prizeAchievements_.SetY(line);
  panel.OpenPromptOnClick(restartButHolderAchievements_.inner, [this] { ForgetSecrets(); });
  panel.GotoLinkOnClickButton(prizeAchievements_.inner, MenuContent::GetPrizeFormLink());

  // Their widths depend on the language, so the pair is placed again after a change.
  KeepLaidOut([this] { UpdateButtons(); });
  Callback::register_(CallbackEvent::FoundSecret, *this, [this] { UpdateButtons(); });
  Callback::register_(CallbackEvent::OpenedMenu, *this, [this] { UpdateButtons(); });
}

void SecretsView::UpdateAchievements() {
  // The icons were appended in index order, so position i belongs to key i.
  for (int i = 0; i < kSecretCount; ++i) SetSecretIconActive(secretIcons_[i], IsFound(i));
}

void SecretsView::SetSecretIconActive(const Icon& icon, bool found) {
  icon.secretIcon->SetVisible(found);
  icon.lock->SetVisible(!found);
}

Clip& SecretsView::CreateSecretButton(int index) {
  auto& icon = Make<Clip>();
  icon.SetName("secret");
  const Handle<Bitmap> secretIcon = icon.Add<Bitmap>(PictureOf(kSecretPopups[index]));
  icon.Add<Clip>("SecretFrame").SetScale(kArtworkScale);
  Clip& lock = icon.Add<Clip>("LockMC");
  lock.SetScale(kArtworkScale);
  secretIcons_.push_back({secretIcon, lock});

  const auto canOpen = [this, secretIcon] {
    // The picture's visibility stands for "found" here, so an icon becomes clickable as soon as
    // SetSecretIconActive shows it.
    return !panel_.IsPopupOpen() && secretIcon->IsVisible();
  };
  // The feedback first: without it a button is hidden while it cannot be clicked.
  panel_.AddVisualInteractionToButton(icon, canOpen);
  panel_.OpenPopupOnClick(icon, kSecretPopups[index],
                          {.onOpenCallback = &LiftAboveMenu, .isActiveCheck = canOpen});
  return icon;
}

void SecretsView::UpdateButtons() {
  restartButHolderAchievements_.SetVisible(MenuContent::HasAnyAchievement());
  prizeAchievements_.SetVisible(MenuContent::FoundAllAchievements());
  const auto [left, right] = PairUp(restartButHolderAchievements_, prizeAchievements_);
  // The second button shows only when all secrets are found, and then the first shows too. Until
  // then the first stands alone in the middle.
  restartButHolderAchievements_.SetX(prizeAchievements_.IsVisible() ? left : 0);
  prizeAchievements_.SetX(right);
}

// The garden being played starts again if its secret is among them, so that it can be found anew.
void SecretsView::ForgetSecrets() {
  LevelController& levels = *LevelController::me;
  // Asked before anything is cleared, since afterwards no secret counts as found. In garden 3 the
  // key with index 2 decides.
  const bool restart = levels.IsGardenRunning() && IsFound(levels.currentLevelInt - 1);
  for (int i = 0; i < kSecretCount; ++i) {
    // Clears the saved state of each garden whose secret was found. This too passes false and is
    // followed by the Save in ResetSecrets.
    if (IsFound(i)) SaveLoader::SetData(levels.GetLevelString(i + 1), {}, false);
  }
  MenuContent::ResetSecrets();
  UpdateAchievements();
  UpdateButtons();
  // Comes last, so the garden starts again with its secret already forgotten.
  if (restart) levels.ResetLevel();
}

}  // namespace game
