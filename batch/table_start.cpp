#include <string_view>

#include "batch/table_fields.hpp"
#include "batch/table_run.hpp"

namespace tensor3d::batch {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view utf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
constexpr std::size_t readSize = std::size_t{64} * 1024;
// A header longer than this is not one: the columns will not be found.
constexpr std::size_t longestHeader = std::size_t{1024} * 1024;

// Why the header, as read, may not name the columns it seems to name.
void noteTrouble(std::string_view bytes, std::string_view header, TableStart& start) {
  for (const std::string_view mark : utf16Marks) {
    if (bytes.starts_with(mark)) start.trouble = HeaderTrouble::utf16;
  }
  if (header.find('\0') != std::string_view::npos) start.trouble = HeaderTrouble::utf16;
  if (start.trouble != HeaderTrouble::none) return;
  if (unquotedBytes(header).find('\r') != std::string::npos) {
    start.trouble = HeaderTrouble::oldMacLineEnds;
    return;
  }
  std::string scratch;
  for (const std::string& field : start.header) {
    const std::string_view text = fieldText(field, scratch);
    if (field.find('"') != std::string::npos &&
        text.find_first_of(",;\t") != std::string_view::npos) {
      start.trouble = HeaderTrouble::quotedSeparators;
      start.troubleName = text;
      return;
    }
  }
}

}  // namespace

std::optional<TableStart> readTableStart(ByteSource& input, const DialectChoice& choice) {
  TableStart start;
  std::string bytes;
  std::size_t end = std::string::npos;
  for (;;) {
    const std::size_t old = bytes.size();
    bytes.resize(old + readSize);
    const std::size_t count = input.readSome(bytes.data() + old, readSize);
    bytes.resize(old + count);
    if (count == 0) start.inputEnded = true;
    // Without a separator chosen, any separator may begin a field here.
    const char* const last = bytes.data() + bytes.size();
    const RowExtent row = rowExtent(bytes.data(), last, choice.separator, start.inputEnded);
    if ((row.ending == RowEnding::lineEnd || row.ending == RowEnding::unclosedQuote) &&
        row.end != last) {
      end = static_cast<std::size_t>(row.end - bytes.data());
      break;
    }
    if (start.inputEnded || bytes.size() >= longestHeader) break;
  }
  if (bytes.empty()) return std::nullopt;
  start.bytesRead = bytes.size();
  std::string_view header(bytes.data(), end == std::string::npos ? bytes.size() : end);
  if (header.starts_with(byteOrderMark)) {
    header.remove_prefix(byteOrderMark.size());
    start.dialect.byteOrderMark = true;
  }
  if (header.ends_with('\r')) {
    header.remove_suffix(1);
    start.dialect.crlf = true;
  }
  const TableDialect detected = detectDialect(unquotedBytes(header), choice);
  start.dialect.separator = detected.separator;
  start.dialect.decimalComma = detected.decimalComma;
  std::vector<std::string_view> fields;
  splitFields(header, start.dialect.separator, fields);
  for (const std::string_view field : fields) start.header.emplace_back(field);
  noteTrouble(bytes, header, start);
  if (end != std::string::npos) start.rest = bytes.substr(end + 1);
  return start;
}

}  // namespace tensor3d::batch
