/*
 * Compiles the content into packages. Build takes the manifests in parallel; for each, Assemble
 * has Compile make the symbols and adds sounds, fonts and words, and the result is written as a
 * zip. The tasks share the sources, the portfolio and the cache, so these must stand use from
 * several threads at once.
 */
#include "pack/package/Studio.h"

#include <algorithm>

#include "pack/package/Assets.h"
#include "pack/work/Parallel.h"
#include "platform/packages/PackageFile.h"

namespace pack {

// The first pass tells the gallery which pictures are wanted, Develop makes them, and a fresh
// compiler repeats the request with the pictures ready. The request must therefore be the same
// both times; the first pass's symbols are dropped.
platform::Package Studio::Compile(const std::function<void(Compiler&)>& ask) {
  Gallery gallery(portfolio_);
  Compiler rehearsal(sources_, portfolio_, gallery);
  ask(rehearsal);
  gallery.Develop(cache_);
  Compiler compiler(sources_, portfolio_, gallery);
  ask(compiler);
  return {.symbols = compiler.Symbols(), .pages = gallery.Pages()};
}

std::vector<std::string> Studio::Build(const std::filesystem::path& folder,
                                       const std::vector<std::string>& only) {
  std::filesystem::create_directories(folder);
  const Yaml manifests = Yaml::Load(sources_.Content() / "packages.yaml");
  for (const std::string& name : only) manifests[name];
  std::vector<std::string> mistakes(manifests.Entries().size());
  ParallelFor(mistakes.size(), [&](std::size_t index) {
    const auto& [name, manifest] = manifests.Entries()[index];
    if (!only.empty() && std::ranges::count(only, name.Text()) == 0) return;
    try {
      platform::WriteZip(folder / (name.Text() + ".pack"),
                         platform::EncodePackage(Assemble(manifest)));
    } catch (const SourceError& error) {
      // Each task writes its own slot, and an empty slot means no mistake. Exceptions of other
      // types are not caught here.
      mistakes[index] = error.what();
    }
  });
  std::ranges::sort(mistakes);
  // Packages that share a faulty source report the same mistake, which is listed once. std::unique
  // drops only neighbours, hence the sorting.
  mistakes.erase(std::unique(mistakes.begin(), mistakes.end()), mistakes.end());
  std::erase(mistakes, "");
  return mistakes;
}

platform::Package Studio::Assemble(const Yaml& manifest) {
  manifest.AllowKeys({"folders", "words", "fonts"});
  const std::filesystem::path& content = sources_.Content();
  std::vector<std::filesystem::path> folders;
  for (const Yaml& folder : manifest.ItemsOf("folders")) folders.push_back(content / folder.Text());

  platform::Package package = Compile([&](Compiler& compiler) {
    for (const std::filesystem::path& folder : folders) {
      for (const std::string& name : sources_.SymbolsUnder(folder)) {
        // Symbols without a class are not asked for by themselves.
        if (sources_.HasClass(name)) compiler.Named(name);
      }
    }
  });
  package.sounds = RenderSounds(content, folders, cache_);
  if (const auto fonts = manifest.Find("fonts")) package.fonts = ReadFonts(content / fonts->Text());
  if (const auto words = manifest.Find("words")) {
    package.documents["translations.xml"] = MergeWords(content / words->Text());
  }
  return package;
}

}  // namespace pack
