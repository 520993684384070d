#include "batch/table_fields.hpp"

#include <algorithm>
#include <cstring>

#include "batch/row_limits.hpp"

namespace tensor3d::batch {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// The end of the field that begins at `first`: at the first separator
// outside its quoted part. A field that opens no quoted part (nearly every
// one) ends at the first separator.
const char* fieldEnd(const char* first, const char* last, Separator separator) {
  if (separator == Separator::blanks) {
    // Blanks before the field were passed over already.
    if (first == last || *first != '"') return std::find_if(first, last, isBlank);
  } else {
    const char byte = separatorByte(separator);
    const char* start = first;
    while (start != last && isBlank(*start) && *start != byte) ++start;
    if (start == last || *start != '"') {
      const auto* found = static_cast<const char*>(
          std::memchr(start, byte, static_cast<std::size_t>(last - start)));
      return found == nullptr ? last : found;
    }
  }
  QuoteTracker tracker(separator);
  for (const char* c = first; c != last; ++c) {
    if (tracker.separates(*c)) return c;
    tracker.step(*c);
  }
  return last;
}

// How a row that no line feed has ended stands, once its bytes up to `stop`
// were followed (`stop` is `last`, or the byte past the longest row).
RowExtent unended(const char* first, const char* stop, const char* last, bool inputEnds,
                  bool quoted, const char* quotedLineEnd) {
  const bool overLong = static_cast<std::size_t>(stop - first) > longestRow;
  if (!overLong && !inputEnds) return {last, RowEnding::incomplete};
  if (quoted && quotedLineEnd != nullptr) return {quotedLineEnd, RowEnding::unclosedQuote};
  if (overLong) return {first + longestRow, RowEnding::tooLong};
  return {last, quoted ? RowEnding::unclosedQuote : RowEnding::inputEnd};
}

}  // namespace

RowExtent rowExtent(const char* first, const char* last, std::optional<Separator> separator,
                    bool inputEnds) {
  // A row may take the longest row's bytes and its line feed.
  const auto span = std::min(static_cast<std::size_t>(last - first), longestRow + 1);
  const char* const stop = first + span;
  const auto* newline = static_cast<const char*>(std::memchr(first, '\n', span));
  const char* const plainEnd = newline == nullptr ? stop : newline;
  if (std::memchr(first, '"', static_cast<std::size_t>(plainEnd - first)) == nullptr) {
    if (newline != nullptr) return {newline, RowEnding::lineEnd};
    return unended(first, stop, last, inputEnds, false, nullptr);
  }
  QuoteTracker tracker(separator);
  // The first line feed of the present quoted field, and how many it holds.
  const char* quotedLineEnd = nullptr;
  std::size_t quotedLineEnds = 0;
  for (const char* c = first; c != stop; ++c) {
    if (*c == '\n') {
      if (!tracker.quoted()) return {c, RowEnding::lineEnd};
      if (quotedLineEnd == nullptr) quotedLineEnd = c;
      if (++quotedLineEnds > mostQuotedLineEnds) return {quotedLineEnd, RowEnding::unclosedQuote};
    } else if (tracker.atFieldStart()) {
      quotedLineEnd = nullptr;
      quotedLineEnds = 0;
    }
    tracker.step(*c);
  }
  return unended(first, stop, last, inputEnds, tracker.quoted(), quotedLineEnd);
}

WholeRows wholeRows(std::string_view bytes, Separator separator, bool inputEnds) {
  const char* const start = bytes.data();
  const char* const last = start + bytes.size();
  const auto length = [start](const char* end) { return static_cast<std::size_t>(end - start); };
  if (!inputEnds && bytes.find('"') == std::string_view::npos) {
    // No quotes: every line feed ends a row.
    std::size_t rowStart = 0;
    for (std::size_t newline = bytes.find('\n'); newline != std::string_view::npos;
         newline = bytes.find('\n', rowStart)) {
      if (newline - rowStart > longestRow) return {rowStart, RowEnding::tooLong};
      rowStart = newline + 1;
    }
    return {rowStart,
            bytes.size() - rowStart > longestRow ? RowEnding::tooLong : RowEnding::incomplete};
  }
  const char* first = start;
  while (first != last) {
    const RowExtent row = rowExtent(first, last, separator, inputEnds);
    if (row.ending == RowEnding::incomplete || row.ending == RowEnding::tooLong) {
      return {length(first), row.ending};
    }
    first = row.end == last ? last : row.end + 1;
  }
  return {length(last), RowEnding::inputEnd};
}

void splitFields(std::string_view row, Separator separator, std::vector<std::string_view>& fields) {
  fields.clear();
  const bool blanks = separator == Separator::blanks;
  const char* first = row.data();
  const char* const last = row.data() + row.size();
  if (blanks) {
    while (first != last && isBlank(*first)) ++first;
    if (first == last) return;
  }
  for (;;) {
    const char* const end = fieldEnd(first, last, separator);
    fields.emplace_back(first, static_cast<std::size_t>(end - first));
    if (end == last) return;
    first = end + 1;
    if (blanks) {
      while (first != last && isBlank(*first)) ++first;
      if (first == last) return;
    }
  }
}

std::string_view fieldText(std::string_view field, std::string& scratch) {
  const std::string_view text = trimmed(field);
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return text;
  const std::string_view inner = text.substr(1, text.size() - 2);
  if (inner.find('"') == std::string_view::npos) return inner;
  scratch.clear();
  for (std::size_t i = 0; i < inner.size(); ++i) {
    scratch += inner[i];
    if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
  }
  return scratch;
}

std::string unquotedBytes(std::string_view row) {
  std::string bytes;
  QuoteTracker tracker(std::nullopt);
  for (const char c : row) {
    const bool inside = tracker.quoted();
    tracker.step(c);
    if (!inside && !tracker.quoted() && c != '"') bytes += c;
  }
  return bytes;
}

}  // namespace tensor3d::batch
