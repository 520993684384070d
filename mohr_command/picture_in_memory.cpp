#include "mohr_command/picture_in_memory.hpp"

#include <algorithm>
#include <cstring>

#include "mohr_command/data_file_picture.hpp"
#include "mohr_command/mohr_command.hpp"

namespace tensor3d::mohr {
namespace {

class MemoryBytes final : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}

  std::size_t readSome(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), count);
    bytes_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view bytes_;
};

std::string trimmedUnits(std::string_view units) {
  return std::string(units.substr(0, units.find_last_not_of(' ') + 1));
}

}  // namespace

PictureInMemory drawInMemory(std::string_view dataBytes, const std::string& dataName) {
  MemoryBytes bytes(dataBytes);
  const DataFilePicture drawn = dataFilePicture(bytes, dataName, dataName);
  PictureInMemory result;
  result.svg = drawn.svg;
  for (const std::string& line : drawn.console) {
    result.console += line;
    result.console += '\n';
  }
  result.status = drawn.svg.empty() ? somePictureNotWritten : allPicturesWritten;
  for (const Panel& panel : drawn.problem.picture.panels) {
    const bool stress = panel.quantity == TensorQuantity::Stress;
    result.passes.push_back(
        {stress, stress ? trimmedUnits(panel.unitsText) : std::string(), panel.principal});
  }
  return result;
}

}  // namespace tensor3d::mohr
