#pragma once

#include <optional>
#include <source_location>

#include "engine/Engine.h"

/// The value that a test goes on with. A missing one fails the test where it was wanted, rather than being read.
template <class T>
T Found(std::optional<T> value, std::source_location where = std::source_location::current()) {
  if (!value) engine::Fail(engine::Str(where.file_name(), ":", where.line(), ": the value is missing"));
  return *std::move(value);
}
