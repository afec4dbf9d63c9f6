#include "engine/core/Error.h"

#include <cstdio>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Nobody takes the faults of a real session, so an error in every frame must not pile up.
constexpr std::size_t kMostKept = 200;

struct FaultList {
  std::vector<std::string> texts;
};

}  // namespace

void Fail(const std::string& message) { throw Error(message); }

void Faults::Report(const std::string& text) {
  auto& texts = Global<FaultList>().texts;
  if (texts.size() >= kMostKept) return;
  texts.push_back(text);
  if (Logger::IsEnabled()) {
    Logger::Write(LogLevel::Exception, text);
  } else {
    std::fprintf(stderr, "[Exception] %s\n", text.c_str());
  }
}

void Faults::ReportMissing(std::string_view kind, std::string_view path) { Report(Str("Missing ", kind, ": ", path)); }

std::vector<std::string> Faults::Take() { return std::exchange(Global<FaultList>().texts, {}); }

Object::~Object() {
  Expire();
  detail::Release(line);
}

void detail::FailNullRef(const std::type_info& type) {
  Fail("Followed a null or destroyed " + ComponentRegistry::NameOf(type));
}

void detail::FailIndex(int index, int count) { Fail(Str("Index ", index, " is outside a list of ", count)); }

}  // namespace engine
