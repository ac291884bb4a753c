// Where a body read on several threads is cut into chunks: at the starts of lines that begin
// with "[" and lie outside every comment, so that each chunk begins as a body does, before its
// first key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrix {

// The characters at which the chunks of `body` begin (bytes of an 8-bit body, 16-bit units of a
// wide one), about one in each of `stretches` equal stretches, and behind them the body's size in
// characters. The first chunk begins at 0. The stretches are looked at on up to `threads`
// threads.
std::vector<std::size_t> chunkStarts(std::span<const std::uint8_t> body, std::size_t unitBytes,
                                     std::size_t stretches, std::size_t threads);

}  // namespace tavrix
