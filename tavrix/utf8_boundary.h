// Where a UTF-8 text may be cut between two writes without cutting a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace tavrix {

// The length of the longest start of `bytes` that ends on a character's boundary: a UTF-8
// sequence cut by the end is left for the next write. Bytes that are no UTF-8 count as whole.
std::size_t wholeCharactersLength(std::string_view bytes);

}  // namespace tavrix
