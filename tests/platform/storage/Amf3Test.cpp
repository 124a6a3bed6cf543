/*
 * Checks the AMF3 encoder and decoder against hand-written bytes in both directions, then gives
 * the decoder input that the encoder would not produce: shared references, hostile sizes, cuts and
 * random damage. The helpers build such byte strings piece by piece. Bad input has to end in an
 * Amf3Error, since another exception or a crash fails the test.
 */
#include "platform/storage/Amf3.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

using List = Value::List;
using Record = Value::Record;

Bytes operator+(Bytes front, const Bytes& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

Bytes Repeated(const Bytes& bytes, int times) {
  Bytes all;
  while (times-- > 0) all = std::move(all) + bytes;
  return all;
}

const Value kSave = Record{{"buildID", 1.07},
                           {"language", "日本語"},
                           {"level1", Value()},
                           {"sound", Record{{"loops", List{Record{{"volume", -3}}, true, ""}}}}};

TEST(Amf3, WritesAndReadsThePublishedForms) {
  // Integers take seven bits a byte, with the high bit meaning that more follow, and a fourth byte
  // gives all eight: 128 is 0x81 0x00. They are signed 29-bit numbers, so 0x10000000 no longer
  // fits and becomes a double. Inline lengths are stored as 2 * n + 1, which makes the two-letter
  // text start with 5.
  const std::pair<Value, Bytes> cases[] = {
      {Value(), {1}},
      {false, {2}},
      {127, {4, 0x7F}},
      {128, {4, 0x81, 0x00}},
      {0x4000, {4, 0x81, 0x80, 0x00}},
      {0x1FFFFF, {4, 0xFF, 0xFF, 0x7F}},
      {0x200000, {4, 0x80, 0xC0, 0x80, 0x00}},
      {0xFFFFFFF, {4, 0xBF, 0xFF, 0xFF, 0xFF}},
      {-1, {4, 0xFF, 0xFF, 0xFF, 0xFF}},
      {-0x10000000, {4, 0xC0, 0x80, 0x80, 0x00}},
      {0x10000000, {5, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
      {1.5, {5, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {List{"nl", true}, {9, 5, 1, 6, 5, 'n', 'l', 3}},
      {Record{{"a", 1}}, {10, 0x0B, 1, 3, 'a', 4, 1, 1}},
  };
  for (const auto& [value, bytes] : cases) {
    EXPECT_EQ(EncodeAmf3(value), bytes);
    EXPECT_EQ(DecodeAmf3(bytes), value) << testing::PrintToString(bytes);
  }
  EXPECT_EQ(DecodeAmf3(EncodeAmf3(kSave)), kSave);
  // An empty key marks the end of the members, so a record cannot store one.
  EXPECT_THROW(EncodeAmf3(Record{{"", 1}}), Amf3Error);
}

TEST(Amf3, ReadsWhatAnotherWriterMayWrite) {
  // Texts, objects and traits are numbered separately in order of appearance, and a reference is
  // twice that number. The outer list is object 0, so {10, 2} means object 1, the first record.
  // The texts are P, x and y, so {6, 4} is y. 0x1B is 16 for one sealed member, 8 for dynamic and
  // 3 for inline object and traits.
  const Bytes data = Bytes{9, 11, 1}                           // five items:
                     + Bytes{10, 0x1B, 3, 'P', 3, 'x'}         // a dynamic class P that seals x
                     + Bytes{5, 0x40, 0x08, 0, 0, 0, 0, 0, 0}  //   x: 3 as a double
                     + Bytes{3, 'y', 6, 0, 1}                  //   y: the first text
                     + Bytes{10, 1, 0, 1}                      // the same traits; x undefined
                     + Bytes{10, 2}                            // the first object again
                     + Bytes{6, 4}                             // the third text
                     + Bytes{9, 3, 2, 3, 1, 4, 7};             // an array with a member x
  const Value first = Record{{"x", 3}, {"y", "P"}};
  EXPECT_EQ(DecodeAmf3(data),
            Value(List{first, Record{{"x", Value()}}, first, "y", Record{{"x", true}, {"0", 7}}}));
}

// Lists that each hold `copies` of the one before.
Bytes Chain(std::uint8_t links, std::uint8_t copies) {
  // The outer list is object 0 and the empty list object 1, so link n is object n + 1 and refers
  // to object n. Sizes and references must stay below 128 to fit their single byte, which allows
  // at most 62 links.
  Bytes data{9, static_cast<std::uint8_t>(2 * links + 3), 1, 9, 1, 1};
  for (std::uint8_t link = 1; link <= links; ++link) {
    data = data + Bytes{9, static_cast<std::uint8_t>(2 * copies + 1), 1} +
           Repeated({9, static_cast<std::uint8_t>(2 * link)}, copies);
  }
  return data;
}

TEST(Amf3, RejectsBadData) {
  // Shared references are legal in themselves. Chain(50, 2) below is a few hundred bytes but would
  // unfold into 2^50 empty lists.
  ASSERT_NO_THROW(DecodeAmf3(Chain(3, 2)));
  const std::pair<const char*, Bytes> cases[] = {
      {"a cycle", {10, 0x0B, 1, 3, 'a', 10, 0, 1}},
      {"a missing text", {6, 0}},
      {"a missing object", {10, 0}},
      {"missing traits", {10, 1}},
      {"a private form", {10, 7, 3, 'P'}},
      {"a date", {8, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a huge text", {6, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
      {"a huge list", {9, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1}},
      {"a huge class", {10, 0xFF, 0xFF, 0xFF, 0xF3, 1, 1}},
      {"deep nesting", Repeated({9, 3, 1}, 100'000) + Bytes{1}},
      {"references that double", Chain(50, 2)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(DecodeAmf3(bytes), Amf3Error) << name;
}

TEST(Amf3, SurvivesEveryCutAndRandomDamage) {
  const Bytes good = EncodeAmf3(kSave);
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_THROW(DecodeAmf3(std::span(good).first(size)), Amf3Error) << size;
  }
  // The fixed seed repeats the same damage on each run. Values below 16 often land on type markers
  // and small references.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    Bytes damaged = good;
    damaged[random() % damaged.size()] = random() % 16;
    try {
      EXPECT_FALSE(EncodeAmf3(DecodeAmf3(damaged)).empty());
    } catch (const Amf3Error& error) {
      // The decoder may reject damage, but it must not return a record whose empty key the encoder
      // then refuses.
      EXPECT_STRNE(error.what(), "an empty key cannot be stored");
    }
  }
}

}  // namespace
}  // namespace platform
