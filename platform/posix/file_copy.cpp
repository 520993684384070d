#include "platform/file_copy.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <utility>

#include "platform/replaced_file.hpp"

namespace tensor3d::platform {

bool isRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isDeviceOrPipe(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool isFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string linkedFileName(const std::string& path) {
  // The system's own limit of links followed in one name.
  constexpr int linksFollowed = 40;
  std::string name = path;
  for (int link = 0; link < linksFollowed; ++link) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(name.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(length));
    // A relative target is read from the link's own folder.
    if (target.front() != '/') {
      const std::size_t slash = name.rfind('/');
      if (slash != std::string::npos) target.insert(0, name, 0, slash + 1);
    }
    name = std::move(target);
  }
  return path;
}

bool givePermissionsOf(FileHandle file, const std::string& model, bool ownerWrites) {
  struct stat info {};
  if (::stat(model.c_str(), &info) != 0) return true;
  mode_t mode = info.st_mode & 0777;
  if (ownerWrites) mode |= S_IRUSR | S_IWUSR;
  return ::fchmod(static_cast<int>(file.value), mode) == 0;
}

}  // namespace tensor3d::platform
