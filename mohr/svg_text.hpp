// Text from a data file, made fit for the picture's XML.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tensor3d::mohr {

// UTF-8 character data: the bytes as they are when they form valid UTF-8,
// otherwise every byte read as a Windows-1252 character. Control characters,
// bytes that Windows-1252 leaves unassigned and code points XML forbids become
// U+FFFD; & < > " and ' become character references, so the result may stand
// in content and in attribute values alike.
std::string xmlTextFromBytes(std::string_view bytes);

// The number of characters a reader sees in XML text: a character reference
// counts as one, markup (a subscript's <tspan>) as none.
std::size_t visibleCharacterCount(std::string_view xmlText);

}  // namespace tensor3d::mohr
