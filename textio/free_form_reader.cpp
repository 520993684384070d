#include "textio/free_form_reader.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "textio/free_form_number.hpp"
#include "textio/free_form_scanner.hpp"

namespace tensor3d {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

void storeText(const TextTarget& target, std::string_view value) {
  const std::size_t kept = std::min(value.size(), target.field.size());
  std::copy_n(value.begin(), kept, target.field.begin());
  std::fill(target.field.begin() + static_cast<std::ptrdiff_t>(kept), target.field.end(), ' ');
  if (target.valueLength != nullptr) *target.valueLength = value.size();
}

// Stores the scanner's current value into one item; the error when the value
// is none of the item's.
std::optional<ErrorNumber> store(const ReadTarget& target, const FreeFormScanner& scanner) {
  const auto convertNumber = [&scanner](auto convert, auto& item) -> std::optional<ErrorNumber> {
    // A quoted text is never a number: its mark is no character of one.
    if (scanner.quoted()) return ErrorNumber::SyntaxError;
    return convert(scanner.value(), item);
  };
  return std::visit(
      Overloaded{
          [&](const TextTarget& text) -> std::optional<ErrorNumber> {
            storeText(text, scanner.value());
            return std::nullopt;
          },
          [&](std::int32_t* integer) { return convertNumber(convertInteger, *integer); },
          [&](float* real) { return convertNumber(convertReal, *real); },
      },
      target);
}

}  // namespace

FreeFormReader::FreeFormReader(RecordReader& records, int unitNumber, std::string streamName)
    : records_(records), unitNumber_(unitNumber), streamName_(std::move(streamName)) {}

std::optional<IoFailure> FreeFormReader::read(std::span<const ReadTarget> targets) {
  FreeFormScanner scanner(records_, unitNumber_, streamName_);
  if (!scanner.startRecord()) return scanner.failure();
  std::size_t item = 0;
  while (item < targets.size()) {
    const FreeFormScanner::Found found = scanner.next();
    if (found.kind == FreeFormScanner::Kind::Failed) return scanner.failure();
    if (found.kind == FreeFormScanner::Kind::Slash) return std::nullopt;
    const std::size_t last = std::min<std::size_t>(targets.size(), item + found.count);
    for (; item < last; ++item) {
      if (found.kind != FreeFormScanner::Kind::Value) continue;
      if (const std::optional<ErrorNumber> error = store(targets[item], scanner)) {
        scanner.fail(*error);
        return scanner.failure();
      }
    }
  }
  return std::nullopt;
}

IoFailure FreeFormReader::failureHere(ErrorNumber number) const {
  return {number, unitNumber_, streamName_, records_.recordNumber()};
}

}  // namespace tensor3d
