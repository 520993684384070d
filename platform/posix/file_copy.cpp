#include "platform/file_copy.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace tensor3d::platform {

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool copyRegularFile(const std::string& from, const std::string& to) {
  if (!isRegularFile(from)) return false;
  std::error_code error;
  return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                    error);
}

}  // namespace tensor3d::platform
