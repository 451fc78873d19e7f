#include "platform/platform.h"

namespace platform {

static std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string DataFile(const std::string& name) { return Join(state().data_dir, name); }

std::string UserFile(const std::string& name) { return Join(state().user_dir, name); }

}  // namespace platform
