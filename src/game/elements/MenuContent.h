// The menu's panel: a dark ground over the whole screen, and one of five views in front of it. The
// views are in menu/.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/CustomFunctions.h"
#include "game/tools/MeScope.h"

namespace game {

class LevelsView;
class SecretsView;

// From left to right.
inline constexpr std::array<std::string_view, 5> kMenuViews = {"levels", "achievements", "help",
                                                               "language", "info"};

class MenuContent : public CustomFunctions {
 public:
  static inline MenuContent* me = nullptr;

  void Start() override;

  // The settings button calls these in pairs: the first two to open, the others to close.
  void OnOpen();
  void FadeIn();
  void OnClose();
  void FadeOut();

  // Slides one of kMenuViews in, and the others out.
  void SetToView(const std::string& view);
  static size_t IndexOfView(std::string_view view);

  // Show the gardens and the secrets as the save store has them.
  void UpdateLevels();
  void UpdateAchievements();

  // The save key of secret n, from 0, is this followed by n.
  static std::string GetSecretString();
  static bool FoundAllAchievements();
  static bool HasAnyAchievement();
  static void ResetSecrets();

  static std::string GetWalkthroughLinkForLevel(int level);
  static std::string GetDiscordLink();
  static std::string GetPrizeFormLink();
  // Store pages for this system: the game's own, and the studio's earlier game's.
  static std::string GetStoreLinkOrvel(bool review = false);
  static std::string GetStoreLink(bool review = false);
  static std::string GetStoreLinkOfSpecialBuild(bool review = false) {
    return GetStoreLinkOrvel(review);
  }

  bool isOpen = false;
  std::string currentView;

 private:
  void Listen();
  void Fit();
  Rect AreaForViews() const;

  MeScope<MenuContent> scope_{this};
  Handle<Shape> bg_;
  Handle<LevelsView> levelsHolder_;
  Handle<SecretsView> achievementsHolder_;
  std::array<Handle<Container>, kMenuViews.size()> holders_;
};

}  // namespace game
