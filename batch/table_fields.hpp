// The rows of a table and the fields of a row, as written. A double quote
// opens a quoted part only where a field begins (blanks before it aside);
// within it a separator or a line end is text, two quotes stand for one and
// a single quote closes it. Anywhere else a quote is an ordinary byte, as a
// spreadsheet reads it, so that `perno 3/4"` is a field of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/table_dialect.hpp"

namespace tensor3d::batch {

// Follows a row byte by byte. Without a separator (a header whose dialect
// is not known yet) a comma, a semicolon, a tab or a blank separates.
class QuoteTracker {
 public:
  explicit QuoteTracker(std::optional<Separator> separator)
      : byte_(separator ? separatorByte(*separator) : ','),
        blanks_(!separator || *separator == Separator::blanks),
        semicolon_(!separator) {}

  // Moves past `c`. Inline: it runs for every byte of a row with quotes.
  void step(char c) {
    if (state_ == State::quoted) {
      if (c == '"') state_ = State::closed;
      return;
    }
    if (isSeparator(c) || c == '\n') {
      state_ = State::fieldStart;
    } else if (c == '"') {
      // A second quote right after a closing one stands for a quote inside.
      if (state_ != State::plain) state_ = State::quoted;
    } else if (!(state_ == State::fieldStart && (c == ' ' || c == '\t'))) {
      state_ = State::plain;
    }
  }
  // Within a quoted part: the last byte opened it or was inside it.
  [[nodiscard]] bool quoted() const { return state_ == State::quoted; }
  // `c` separates fields here.
  [[nodiscard]] bool separates(char c) const { return !quoted() && isSeparator(c); }
  // No byte of the present field but blanks yet.
  [[nodiscard]] bool atFieldStart() const { return state_ == State::fieldStart; }

 private:
  enum class State { fieldStart, plain, quoted, closed };
  [[nodiscard]] bool isSeparator(char c) const {
    return c == byte_ || (blanks_ && (c == ' ' || c == '\t')) || (semicolon_ && c == ';');
  }

  // Without a separator: the comma here, the semicolon and the blanks below.
  char byte_;
  bool blanks_;
  bool semicolon_;
  State state_ = State::fieldStart;
};

enum class RowEnding {
  // At a line feed outside quotes.
  lineEnd,
  // At the end of the input.
  inputEnd,
  // A quoted part never closed within the limits (batch/row_limits.hpp):
  // the row ends at the first line feed after its quote, or at the input's
  // end.
  unclosedQuote,
  // Longer than the longest row: what follows up to the next line feed
  // belongs to it.
  tooLong,
  // The bytes end before anything decides.
  incomplete,
};

struct RowExtent {
  // Where the row's bytes stop: at its line feed, at the end of the bytes,
  // or, for a row too long, after the longest row's bytes.
  const char* end = nullptr;
  RowEnding ending = RowEnding::lineEnd;
};

// The row that begins at `first`; `inputEnds`: no byte follows `last`.
RowExtent rowExtent(const char* first, const char* last, std::optional<Separator> separator,
                    bool inputEnds);

// The length of the longest start of `bytes` made of whole rows (each
// within the limits, or ended by an unclosed quote), and how the row after
// them stands: `incomplete` when more bytes are needed, `tooLong` when it
// is too long, else `inputEnd`, when every byte is in whole rows (possible
// only when `inputEnds`).
struct WholeRows {
  std::size_t length = 0;
  RowEnding next = RowEnding::incomplete;
};
WholeRows wholeRows(std::string_view bytes, Separator separator, bool inputEnds);

// Splits `row` (without its line end) into `fields`, replacing what they
// held. With blanks as separator, a run of blanks and tabs separates and
// leading and trailing blanks are no field.
void splitFields(std::string_view row, Separator separator, std::vector<std::string_view>& fields);

// The text a field stands for: blanks around it dropped, quotes removed and
// doubled quotes made single (into `scratch` when that changes the bytes).
std::string_view fieldText(std::string_view field, std::string& scratch);

// The bytes of `row` outside its quoted parts, separators of any kind
// counting.
std::string unquotedBytes(std::string_view row);

}  // namespace tensor3d::batch
