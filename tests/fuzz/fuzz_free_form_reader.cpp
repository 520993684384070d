// The free-form reader alone. The input's first byte gives the length of a
// description of the reads (its value modulo 32), one byte per step, its value
// modulo 5 choosing: a text item of 10 bytes, one of 50 bytes, an integer, a
// real, or the start of the next read. A read left without items consumes one
// record. The bytes after the description are the records. The first byte
// divided by 32 chooses the size of the pieces the records arrive in; the
// reads must end alike and give the same items as from records that arrive
// whole.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/memory_streams.hpp"
#include "textio/free_form_reader.hpp"
#include "textio/io_failure.hpp"

namespace {

// A longer value is a syntax error, so no item ever reports one.
constexpr std::size_t longestValue = 2048;
// The length of a text item that received no value.
constexpr std::size_t noValue = static_cast<std::size_t>(-1);
constexpr int nextRead = 4;
// Pieces of one to three bytes, a few bytes, and around the reader's block.
constexpr std::array<std::size_t, 8> pieceSizes = {SIZE_MAX, 1, 2, 3, 7, 4095, 4096, 4097};

// A text item starts blank, as a value that never came would leave it.
struct TextItem {
  std::array<char, 50> bytes;
  std::span<char> field;
  std::size_t valueLength = noValue;

  explicit TextItem(std::size_t length) : field(bytes.data(), length) { bytes.fill(' '); }

  // Blanks pad a short value and fill an item that got none.
  [[nodiscard]] bool consistent() const {
    if (valueLength == noValue) return std::ranges::all_of(field, [](char c) { return c == ' '; });
    if (valueLength > longestValue) return false;
    const std::size_t kept = std::min(valueLength, field.size());
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(kept), field.end(),
                       [](char c) { return c == ' '; });
  }
};

// Storage for the items of every read; deques keep addresses stable.
struct Items {
  std::deque<TextItem> texts;
  std::deque<std::int32_t> integers;
  std::deque<float> reals;
};

tensor3d::ReadTarget addItem(Items& items, int step) {
  switch (step) {
    case 0:
    case 1: {
      TextItem& text = items.texts.emplace_back(step == 0 ? 10 : 50);
      return tensor3d::TextTarget{text.field, &text.valueLength};
    }
    case 2: return &items.integers.emplace_back(0);
    default: return &items.reals.emplace_back(0.0f);
  }
}

// The bytes of every item after the reads, and the error and the record
// they ended with.
struct Outcome {
  std::string items;
  std::optional<int> status;
  std::int64_t record = 0;
  bool operator==(const Outcome&) const = default;
};

Outcome readAll(std::span<const std::uint8_t> description, const std::string& records,
                std::size_t piece) {
  Items items;
  std::vector<std::vector<tensor3d::ReadTarget>> reads(1);
  for (const std::uint8_t step : description) {
    if (step % 5 == nextRead) {
      reads.emplace_back();
    } else {
      reads.back().push_back(addItem(items, step % 5));
    }
  }
  tensor3d::testing::TextRecords source(records, piece);
  tensor3d::FreeFormReader reader(source, tensor3d::unit::dataFile, "/fuzz/datos.txt");
  Outcome outcome;
  for (const auto& targets : reads) {
    if (const std::optional<tensor3d::IoFailure> failure = reader.read(targets)) {
      outcome.status = static_cast<int>(failure->number);
      outcome.record = failure->record;
      break;
    }
  }
  for (const TextItem& text : items.texts) {
    if (!text.consistent()) std::abort();
    outcome.items.append(text.field.data(), text.field.size());
    outcome.items.append(reinterpret_cast<const char*>(&text.valueLength), sizeof text.valueLength);
  }
  for (const std::int32_t integer : items.integers) {
    outcome.items.append(reinterpret_cast<const char*>(&integer), sizeof integer);
  }
  for (const float real : items.reals) {
    outcome.items.append(reinterpret_cast<const char*>(&real), sizeof real);
  }
  return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t described = std::min<std::size_t>(bytes[0] % 32, size - 1);
  const std::span<const std::uint8_t> description(bytes + 1, described);
  const std::string records(reinterpret_cast<const char*>(bytes + 1 + described),
                            size - 1 - described);
  const std::size_t piece = pieceSizes[bytes[0] / 32];
  // The run's diagnostics go to standard error, which the campaign closes.
  const Outcome whole = readAll(description, records, SIZE_MAX);
  if (piece != SIZE_MAX && readAll(description, records, piece) != whole) std::abort();
  return 0;
}
