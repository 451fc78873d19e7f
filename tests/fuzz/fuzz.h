// Runs a parser on the fuzzer's bytes: a fatal error naming the file is a
// clean rejection; anything else that escapes is a fault.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

template <typename Fn>
int Guard(Fn fn) {
  try {
    fn();
  } catch (const platform::FatalError& e) {
    if (e.message.empty()) std::abort();
  }
  return 0;
}

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
