/*
 * Parses small documents from strings and checks the resulting tree, or that malformed input gives
 * no tree at all.
 */
#include "platform/storage/Xml.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Xml, ReadsTextsWithReferencesAndLineBreaks) {
  const auto root = ParseXml(
      "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- note -->\n"
      "<a><b name='x &amp; y'>\n  one&#10;two\nthree </b><c><![CDATA[<3]]></c><d/></a>\n");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Child("b")->Attribute("name"), "x & y");
  // Outer white space is trimmed, while inner line breaks stay, whether written directly or as a
  // reference.
  EXPECT_EQ(root->Child("b")->text, "one\ntwo\nthree");
  EXPECT_EQ(root->Child("c")->text, "<3");
  EXPECT_EQ(root->children.size(), 3U);
}

TEST(Xml, RefusesWhatIsNotWellFormed) {
  std::string deep;
  // This nesting is well formed and is refused for its depth alone.
  for (int i = 0; i < 2000; ++i) deep.insert(0, "<a>").append("</a>");
  for (const std::string text : {"", "Not found", "<a><b></a>", "<a>", "<a/><b/>", "<a/>tail",
                                 "<a x='1' x='2'/>", deep.c_str()}) {
    EXPECT_FALSE(ParseXml(text)) << text.substr(0, 20);
  }
}

}  // namespace
}  // namespace platform
