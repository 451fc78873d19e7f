// The table of back ends built in. backend_list.h is written by
// platform/CMakeLists.txt from TROTAMAPA_BACKENDS: one
// TROTAMAPA_BACKEND(name) per back end, whose file defines
// platform::backend::<name>::Make.
#include "platform/backend.h"

namespace platform {

#define TROTAMAPA_BACKEND(name)                           \
  namespace backend::name {                               \
  std::unique_ptr<Backend> Make(const BackendArgs& args); \
  }
#include "backend_list.h"
#undef TROTAMAPA_BACKEND

namespace {

struct Entry {
  const char* name;
  std::unique_ptr<Backend> (*make)(const BackendArgs&);
};

#define TROTAMAPA_BACKEND(name) {#name, &backend::name::Make},
constexpr Entry kBuiltIn[] = {
#include "backend_list.h"
};
#undef TROTAMAPA_BACKEND

}  // namespace

const std::vector<std::string>& BackendNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const Entry& e : kBuiltIn) v.push_back(e.name);
    return v;
  }();
  return names;
}

std::unique_ptr<Backend> MakeBackend(const std::string& name, const BackendArgs& args) {
  for (const Entry& e : kBuiltIn)
    if (name == e.name) return e.make(args);
  return nullptr;
}

}  // namespace platform
