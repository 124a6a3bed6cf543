// Stored values in the published Action Message Format, version 3.
#pragma once

#include <span>
#include <stdexcept>

#include "platform/storage/Bytes.h"
#include "platform/storage/Value.h"

namespace platform {

class Amf3Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Records become anonymous objects with dynamic members. Throws Amf3Error at an empty key, which
// the format cannot hold.
Bytes EncodeAmf3(const Value& value);

// The first value of the data. Undefined reads as null, and an array with named members as a
// record. Throws Amf3Error at data that is cut short, contains itself, is absurdly deep or large,
// or holds a kind that a Value cannot.
Value DecodeAmf3(std::span<const std::uint8_t> data);

}  // namespace platform
