// The code asks for content by name, and many a wrong name would show only on a path that no walk
// takes, or not at all. So the names are read from the sources and looked up in the packages.
#include <algorithm>
#include <regex>
#include <set>

#include "game/GameTest.h"
#include "game/Main.h"
#include "game/controllers/LevelController.h"
#include "game/controllers/MobileController.h"
#include "platform/display/Bitmap.h"
#include "platform/packages/PackageFile.h"
#include "platform/storage/Xml.h"
#include "platform/timeline/ClassSpace.h"
#include "support/SourceFile.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Package;
using platform::Symbol;
using Names = std::set<std::string>;

constexpr int kGardens = 5;

// A text in quotes, and the code around it without blanks.
struct Literal {
  std::string before;
  std::string text;
  std::string after;
};

std::vector<Literal> LiteralsOf(const std::string& source) {
  constexpr std::size_t kContext = 70;
  static const std::regex kNoCode(R"re(("(?:[^"\\\n]|\\.)*")|//.*|#include.*|\s+)re");
  static const std::regex kQuoted(R"re("((?:[^"\\]|\\.)*)")re");
  const std::string code = std::regex_replace(source, kNoCode, "$1");
  std::vector<Literal> literals;
  for (std::sregex_iterator it(code.begin(), code.end(), kQuoted), end; it != end; ++it) {
    const std::size_t at = it->position();
    const std::size_t reach = std::min(at, kContext);
    literals.push_back(
        {code.substr(at - reach, reach), it->str(1), code.substr(at + it->length(), kContext)});
  }
  return literals;
}

// By file.
std::map<std::string, std::vector<Literal>> LiteralsOfTheGame() {
  std::map<std::string, std::vector<Literal>> literals;
  for (const auto& entry : fs::recursive_directory_iterator(support::SourceFile("src/game"))) {
    if (!entry.is_regular_file()) continue;
    const platform::Bytes bytes = platform::ReadFile(entry.path()).value();
    literals[entry.path()] = LiteralsOf({bytes.begin(), bytes.end()});
  }
  return literals;
}

// Everything that has a name in some packages.
struct Catalogue {
  void Add(const Package& package) {
    for (const auto& symbol : package.symbols) Add(*symbol);
    for (const auto& sound : package.sounds) sounds.insert(sound->name);
    for (const auto& [name, document] : package.documents) {
      const platform::XmlElement table = platform::ParseXml(document).value();
      for (const auto& entry : table.children) {
        const std::string key = entry.Attribute("name");
        keys.insert({key, key.substr(0, key.rfind("_orvel"))});
      }
    }
  }

  void Add(const Symbol& symbol) {
    if (symbol.hasClass) classes.insert(symbol.name);
    for (const auto& [label, frame] : symbol.labels) labels.insert(label);
    for (const auto& [frame, actions] : symbol.scripts) {
      for (const platform::Action& action : actions) events.insert(action.event);
    }
    for (const platform::Layer& layer : symbol.layers) {
      instances.insert(layer.name);
      const auto* placed = std::get_if<std::shared_ptr<const Symbol>>(&layer.content);
      if (!placed) continue;
      Names& own = labelsByInstance[layer.name];
      for (const auto& [label, frame] : (*placed)->labels) own.insert(label);
    }
  }

  // `clip` is an instance field, or else an expression that may stand for any clip.
  bool HasLabel(const std::string& clip, const std::string& label) const {
    const auto own = labelsByInstance.find(clip);
    return (own == labelsByInstance.end() ? labels : own->second).contains(label);
  }

  bool HasAny(const std::string& name) const {
    return std::ranges::any_of(std::array{&classes, &instances, &labels, &events, &sounds, &keys},
                               [&](const Names* names) { return names->contains(name); });
  }

  Names classes, instances, labels, events, sounds, keys;
  std::map<std::string, Names> labelsByInstance;
};

// Whether the name exists as the kind of thing that its place asks for; nothing if that is unclear.
std::optional<bool> ExistsAsAsked(const Literal& literal, const Catalogue& content) {
  static const std::pair<std::regex, Names Catalogue::*> kPlaces[] = {
      {std::regex(R"(((Play|Stop|Find)Sound|PlayMusic|FadeSoundTo)\($)"), &Catalogue::sounds},
      {std::regex(R"(PlaySoundOnEvent\("\w+",$)"), &Catalogue::sounds},
      {std::regex(R"((OnEvent|RemoveEvent)\($)"), &Catalogue::events},
      {std::regex(R"(Open(Secret)?Popup\($|OpenPopupOnClick\w*\(\w+,$)"), &Catalogue::classes},
      {std::regex(R"(((Make|Add)<Clip>|:Popup|:CustomFunctions)\($)"), &Catalogue::classes},
      {std::regex(R"((\{this,|Get<\w+>\(|FindChild\()$)"), &Catalogue::instances},
      {std::regex(R"(CreateText(box|BoxButton)?\($)"), &Catalogue::keys},
      {std::regex(R"((OpenTextPopupOnClick|Say|CreateTextBubble)\([^;"()]+,$)"), &Catalogue::keys}};
  static const std::regex kLabelLast(R"(GotoAnd(?:Play|Stop)\(([^;",]+,)?$)");
  static const std::regex kLabelFirst(R"(Label\($)");

  for (const auto& [place, names] : kPlaces) {
    if (std::regex_search(literal.before, place)) return (content.*names).contains(literal.text);
  }
  if (std::smatch call; std::regex_search(literal.before, call, kLabelLast)) {
    return content.HasLabel(call.str(1).substr(0, call.length(1) - 1), literal.text);
  }
  if (std::regex_search(literal.before, kLabelFirst)) {
    const std::string rest = literal.after.substr(1);
    return content.HasLabel(rest.substr(0, rest.find_first_of(",)")), literal.text);
  }
  return std::nullopt;
}

// Pieces of names, and the names of things that are not content.
bool NamesNoContent(const Literal& literal) {
  static const std::regex kPlace(R"((\+|(Saved|Cue|\bd|SetName|[GS]etData|_error)\()$)");
  // The colours of garden 3's balls, its lock's code, and an event that no clip sends.
  static const Names kOthers = {"rode", "groene", "witte", "blauwe", "2816", "Kitten_miauw"};
  return kOthers.contains(literal.text) || literal.after.starts_with('+') ||
         std::regex_search(literal.before, kPlace);
}

// In the code that builds the interface: a key, a class or a sound, by its spelling.
bool LooksLikeContent(const std::string& file, const std::string& text) {
  static const std::regex kFolders("/(elements|miscLogic|scripting)/[^.]+\\.(cpp|h)$");
  static const std::regex kSpelling(R"(\w+_\w+|[A-Z][a-z]\w+|popup\w+)");
  return std::regex_search(file, kFolders) && std::regex_match(text, kSpelling);
}

class NamesTest : public GameTest {
 protected:
  NamesTest() {
    Play("until title");
    for (const auto& file : fs::directory_iterator(PackagesFile(""))) {
      if (file.path().extension() == ".pack") {
        packages[file.path().stem()] = platform::ReadPackage(file);
      }
    }
  }

  // What has loaded by the time of the title scene, and one garden unless `garden` is 0.
  Catalogue ContentFor(int garden) const {
    Catalogue content;
    for (const auto& [name, package] : packages) {
      if (Classes().FindPackage(name) ||
          name == LevelController::GetLevelClassName(garden, kOrvelType)) {
        content.Add(package);
      }
    }
    // Compiled, with symbols of other names.
    content.classes.insert({"IntroOrvelPopupExt", "AlertPopup", "CreditsRollPopup"});
    return content;
  }

  std::map<std::string, Package> packages;
};

TEST_F(NamesTest, WhatTheCodeNamesIsInAPackageThatHasLoadedByThen) {
  const std::regex kGardenScript(R"(/levelLogic/orvel/Level(\d))");
  std::vector<Catalogue> contents;
  for (int garden = 0; garden <= kGardens; ++garden) contents.push_back(ContentFor(garden));

  Names filesWithNames;
  for (const auto& [file, literals] : LiteralsOfTheGame()) {
    std::smatch script;
    const int garden = std::regex_search(file, script, kGardenScript) ? std::stoi(script[1]) : 0;
    for (const Literal& literal : literals) {
      if (NamesNoContent(literal)) continue;
      const Catalogue& content = contents[garden];
      // A garden's script has no other use for a text than to name content.
      const bool mustExist = garden != 0 || LooksLikeContent(file, literal.text);
      const bool exists =
          ExistsAsAsked(literal, content).value_or(!mustExist || content.HasAny(literal.text));
      EXPECT_TRUE(exists) << file << ": " << literal.before << '"' << literal.text << '"';
      filesWithNames.insert(fs::path(file).filename());
    }
  }
  EXPECT_THAT(filesWithNames, testing::IsSupersetOf({"Level1Orvel.h", "Level5Orvel.cpp"}));
}

// Their names are made up of numbers, and the menu makes do without them.
TEST_F(NamesTest, EveryGardenHasItsTitlesItsIconAndThePictureOfItsSecret) {
  const Catalogue content = ContentFor(0);
  for (int garden = 1; garden <= kGardens; ++garden) {
    const std::string number = std::to_string(garden);
    SCOPED_TRACE("garden " + number);
    EXPECT_TRUE(content.keys.contains("Title_Chapter" + number));
    EXPECT_TRUE(content.keys.contains("Menu_levelDescription" + number));

    const auto icon = walk::FindAll(
        std::string("LevelIcon#").append(number).append("/GardenIcon").append(number));
    ASSERT_EQ(icon.size(), 1);
    EXPECT_FALSE(icon.front()->LocalBounds().IsEmpty());

    auto& secret = dynamic_cast<Clip&>(*walk::FindAll("secret#" + number).at(0));
    EXPECT_TRUE(secret.ChildrenOfType<Bitmap>().at(0)->GetPicture().image);
  }
}

// The touch adapter ignores a cue that it does not know, and the desktop build ignores them all.
TEST(CuesTest, EveryCueThatAScriptSendsIsOneThatTheTouchAdapterKnows) {
  static const std::regex kSent(R"((\bCue\(|MobileEvent,)$)");
  Names sent;
  for (const auto& [file, literals] : LiteralsOfTheGame()) {
    for (const Literal& literal : literals) {
      if (std::regex_search(literal.before, kSent)) sent.insert(literal.text);
    }
  }
  Names known;
  for (const auto& [cue, action] : MobileController::KnownCues()) known.insert(cue);
  EXPECT_THAT(sent, testing::IsSubsetOf(known));
  // Which also shows that the scripts' cues were found.
  EXPECT_THAT(sent, testing::IsSupersetOf(known)) << "a cue that nothing sends";
}

}  // namespace
}  // namespace game
