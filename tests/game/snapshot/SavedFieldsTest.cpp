/*
 * Checks that adding a field under a taken name throws, whether the new value is a bool or an int,
 * and leaves the first unchanged.
 */
#include "game/snapshot/SavedFields.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SavedFields, ASecondFieldOfOneNameFailsAndLeavesTheFirstAlone) {
  SavedFields fields;
  int& meows = fields.Add("meows", 2);
  EXPECT_THROW(fields.Add("meows", false), std::logic_error);
  EXPECT_THROW(fields.Add("meows", 5), std::logic_error);
  EXPECT_EQ(meows, 2);
  EXPECT_EQ(fields.All().at("meows"), SavedFields::Field(2));
}

}  // namespace
}  // namespace game
