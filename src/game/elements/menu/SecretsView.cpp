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
  const Rect bounds = popup.LocalBounds();
  if (auto* dragon = dynamic_cast<Clip*>(popup.FindChild("draak")))
    dragon->GotoAndStop(kDragonPose);

  const Rect shown = Helper::FitShowAll(bounds, kPictureRoom);
  platform::Picture picture = Snapshot(popup, bounds, kPictureDensity * shown.width / bounds.width);
  picture.bounds = shown;
  return picture;
}

void LiftAboveMenu(Popup& secret) {
  GraphicsController::uiFill->AddChild(secret.shade);
  GraphicsController::uiShowAll2->AddChild(secret.popupHolderHolder);
  secret.canClickOut = true;
}

}  // namespace

std::string MenuContent::GetSecretString() {
  return LevelController::me->currentLevelType == kOrvelType ? "secretOrvel_" : "secret_";
}

bool MenuContent::FoundAllAchievements() { return CountFound() == kSecretCount; }

bool MenuContent::HasAnyAchievement() { return CountFound() > 0; }

void MenuContent::ResetSecrets() {
  for (int i = 0; i < kSecretKeys; ++i) SaveLoader::SetData(KeyOf(i), 0, false);
  SaveLoader::me->Save();
}

SecretsView::SecretsView(MenuContent& panel)
    : MenuView(panel, "Menu_title_secrets"),
      reset_(AddTextButton(*this, "Menu_reset")),
      prize_(AddTextButton(*this, "Menu_win_button")) {
  const Rect grid = LayoutElements(
      kSecretCount, [this](int index) -> Node& { return CreateSecretButton(index); });
  const double line = grid.Bottom() + kGapAboveButtons + SizeOf(reset_).y / 2;
  reset_.SetY(line);
  prize_.SetY(line);
  panel.OpenPromptOnClick(reset_.inner, [this] { ForgetSecrets(); });
  panel.GotoLinkOnClickButton(prize_.inner, MenuContent::GetPrizeFormLink());

  KeepLaidOut([this] { UpdateButtons(); });
  Callback::register_(CallbackEvent::FoundSecret, *this, [this] { UpdateButtons(); });
  Callback::register_(CallbackEvent::OpenedMenu, *this, [this] { UpdateButtons(); });
}

void SecretsView::UpdateAchievements() {
  for (int i = 0; i < kSecretCount; ++i) {
    secretIcons_[i].picture->SetVisible(IsFound(i));
    secretIcons_[i].lock->SetVisible(!IsFound(i));
  }
}

Clip& SecretsView::CreateSecretButton(int index) {
  auto& icon = Make<Clip>();
  icon.SetName("secret");
  const Handle<Bitmap> picture = icon.Add<Bitmap>(PictureOf(kSecretPopups[index]));
  icon.Add<Clip>("SecretFrame").SetScale(kArtworkScale);
  Clip& lock = icon.Add<Clip>("LockMC");
  lock.SetScale(kArtworkScale);
  secretIcons_.push_back({picture, lock});

  const auto canOpen = [this, picture] { return !panel_.IsPopupOpen() && picture->IsVisible(); };
  // The feedback first: without it a button is hidden while it cannot be clicked.
  panel_.AddVisualInteractionToButton(icon, canOpen);
  panel_.OpenPopupOnClick(icon, kSecretPopups[index],
                          {.onOpenCallback = &LiftAboveMenu, .isActiveCheck = canOpen});
  return icon;
}

void SecretsView::UpdateButtons() {
  reset_.SetVisible(MenuContent::HasAnyAchievement());
  prize_.SetVisible(MenuContent::FoundAllAchievements());
  const auto [left, right] = PairUp(reset_, prize_);
  reset_.SetX(prize_.IsVisible() ? left : 0);
  prize_.SetX(right);
}

// The garden being played starts again if its secret is among them, so that it can be found anew.
void SecretsView::ForgetSecrets() {
  LevelController& levels = *LevelController::me;
  const bool restart = levels.IsGardenRunning() && IsFound(levels.currentLevelInt - 1);
  for (int i = 0; i < kSecretCount; ++i) {
    if (IsFound(i)) SaveLoader::SetData(levels.GetLevelString(i + 1), {}, false);
  }
  MenuContent::ResetSecrets();
  UpdateAchievements();
  UpdateButtons();
  if (restart) levels.ResetLevel();
}

}  // namespace game
