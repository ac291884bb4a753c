#include "output_file.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

namespace tavrix {
namespace {

inline constexpr int kErrorCannotOpenOutput = 2;
inline constexpr int kErrorInvalidLength = 10;
inline constexpr std::uint32_t kWarningSize = 16384;
inline constexpr std::size_t kBlockNameWidth = 8;
inline constexpr std::size_t kKeyNameWidth = 16;

std::uint64_t alignTo4(std::uint64_t position) { return (position + 3) & ~std::uint64_t{3}; }

void putU32(char* to, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) to[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Byte sizes of one block's parts in the chosen layout.
struct Layout {
  bool hashKeys;
  bool wideOutput;

  std::uint64_t keyEntrySize() const { return hashKeys ? 8 : 4 + kKeyNameWidth; }
  std::uint64_t keyBlockSize(const KeyArray& keys) const { return keys.size() * keyEntrySize(); }
  std::uint64_t dataBlockSize(const DataArray& data) const {
    return data.size() * (wideOutput ? 2 : 1);
  }
  // The key block and the text block with their 8-byte heads.
  std::uint64_t tablesSize(const TextBlock& block) const {
    return 8 + keyBlockSize(block.keys) + 8 + dataBlockSize(block.data);
  }
};

// The output stream with the write position it has reached. Bytes gather in a buffer that goes
// to the file in large writes; flush() before a stop leaves the file as far as it was written.
// The buffer is not filled with zeros first: every byte of it is written before it goes out.
class ByteWriter {
 public:
  explicit ByteWriter(TextFile& file)
      : file_(file), buffer_(std::make_unique_for_overwrite<char[]>(kChunk)) {}

  std::uint64_t position() const { return position_; }

  void bytes(std::string_view data) { std::memcpy(extend(data.size()), data.data(), data.size()); }
  // Room for `count` more bytes (at most kChunk) at the end of the buffer, to be filled by the
  // caller.
  char* extend(std::size_t count) {
    assert(count <= kChunk);
    if (used_ + count > kChunk) flush();
    char* const at = buffer_.get() + used_;
    used_ += count;
    position_ += count;
    return at;
  }
  void u16(std::uint16_t value) {
    const char data[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    bytes(std::string_view(data, 2));
  }
  void u32(std::uint64_t value) {
    char data[4];
    for (int i = 0; i < 4; ++i) data[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    bytes(std::string_view(data, 4));
  }
  // `text` then zero bytes up to `width`; longer texts are cut at `width`.
  void padded(std::string_view text, std::size_t width) {
    text = text.substr(0, width);
    char* const to = extend(width);
    std::memcpy(to, text.data(), text.size());
    std::memset(to + text.size(), 0, width - text.size());
  }
  // Zero bytes up to the next multiple of 4.
  void padTo4() {
    const std::uint64_t gap = alignTo4(position_) - position_;
    bytes(std::string_view("\0\0\0", gap));
  }
  // Bytes as they stand, written from where they lie when there are enough of them.
  void large(std::string_view data) {
    if (data.size() < kChunk) {
      bytes(data);
      return;
    }
    flush();
    file_.write(data);
    position_ += data.size();
  }
  void flush() {
    if (used_ == 0) return;
    file_.write(std::string_view(buffer_.get(), used_));
    used_ = 0;
  }

  static constexpr std::size_t kChunk = std::size_t{1} << 18;

 private:
  TextFile& file_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::uint64_t position_ = 0;
};

class OutputWriter {
 public:
  OutputWriter(ByteWriter& out, const Layout& layout, Blocks& blocks, BlockSizeReport& report,
               Diagnostics& diagnostics)
      : out_(out), layout_(layout), blocks_(blocks), report_(report), diagnostics_(diagnostics) {}

  // The size of the file writeFile writes: behind the last block there is no fill.
  std::uint64_t fileSize() const {
    Place place = mainPlace();
    for (std::size_t i = 0; i < blocks_.missions().size(); ++i) place = missionPlace(i, place);
    return place.end;
  }

  void writeFile() {
    out_.u16(layout_.hashKeys ? 4 : kKeyNameWidth);
    out_.u16(layout_.wideOutput ? 16 : 8);
    const MissionList& missions = blocks_.missions();
    std::uint64_t end = 0;
    if (missions.size() != 0) {
      end = writeBlockTable();
      out_.padTo4();
    }
    report_.write("Main Block\n");
    writeKeyBlock(blocks_.mainBlock().keys);
    writeDataBlock(blocks_.mainBlock().data);
    for (std::size_t i = 0; i < missions.size(); ++i) {
      out_.padTo4();
      out_.padded(missions[i], kBlockNameWidth);
      report_.write(format("\n%s\n", missions[i].c_str()));
      writeKeyBlock(blocks_.missionBlock(i).keys);
      writeDataBlock(blocks_.missionBlock(i).data);
    }
    out_.flush();
    // The table promised this layout; the last block has no fill behind it.
    assert(missions.size() == 0 || alignTo4(out_.position()) == end);
    assert(out_.position() == fileSize());
    (void)end;
  }

 private:
  // Where a block lies in the file: from its first byte (a mission block's name) to its end,
  // without the fill behind it.
  struct Place {
    std::uint64_t offset;
    std::uint64_t end;
  };
  // The main block: behind the 4-byte header and, with missions, the block table ("TABL", its
  // size and its entries).
  Place mainPlace() const {
    const std::size_t missions = blocks_.missions().size();
    const std::uint64_t offset = missions == 0 ? 4 : 12 + tableSize();
    return {offset, offset + layout_.tablesSize(blocks_.mainBlock())};
  }
  // Mission block `i`, at the next multiple of 4 behind the block before it.
  Place missionPlace(std::size_t i, const Place& before) const {
    const std::uint64_t offset = alignTo4(before.end);
    return {offset, offset + kBlockNameWidth + layout_.tablesSize(blocks_.missionBlock(i))};
  }
  std::uint64_t tableSize() const { return 12 * (blocks_.missions().size() + 1); }

  // Writes the table of the blocks' places; returns the end of the last block with its fill. The
  // blocks are written afterwards in exactly this order and alignment.
  std::uint64_t writeBlockTable() {
    const MissionList& missions = blocks_.missions();
    out_.bytes("TABL");
    out_.u32(tableSize());
    report_.write(
        format("Size of Block Table at start of file = %d\n\n", static_cast<int>(tableSize())));

    Place place = mainPlace();
    out_.padded("MAIN", kBlockNameWidth);
    out_.u32(place.offset);
    const std::uint64_t mainSize = alignTo4(place.end);

    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < missions.size(); ++i) {
      place = missionPlace(i, place);
      out_.padded(missions[i], kBlockNameWidth);
      out_.u32(place.offset);
      if (blocks_.missionBlock(i).keys.size() == 0) {
        diagnostics_.echo(
            format("%s : There is no text for this mission file - remove it from "
                   "the list at the top of the text file",
                   missions[i].c_str()));
        out_.flush();
        diagnostics_.stop();
      }
      const std::uint64_t size = alignTo4(place.end) - place.offset;
      report_.addChunkSize(i, static_cast<std::uint32_t>(size));
      if (size > largest) largest = size;
    }
    diagnostics_.echo(format("Main Size %d  Largest Mission Size %d\n", static_cast<int>(mainSize),
                             static_cast<int>(largest)));
    return alignTo4(place.end);
  }

  void writeKeyBlock(const KeyArray& keys) {
    const std::uint64_t size = layout_.keyBlockSize(keys);
    out_.bytes("TKEY");
    out_.u32(size);
    report_.write(format("Number of Keys = %d\n", static_cast<int>(keys.size())));
    report_.write(format("Size of Key Block = %d\n", static_cast<int>(size)));
    const std::size_t entrySize = layout_.keyEntrySize();
    const std::size_t perSlice = ByteWriter::kChunk / entrySize;
    const std::vector<KeyEntry>& entries = keys.entries();
    for (std::size_t done = 0; done < entries.size(); done += perSlice) {
      const std::size_t n = std::min(perSlice, entries.size() - done);
      char* to = out_.extend(n * entrySize);
      for (std::size_t i = 0; i < n; ++i, to += entrySize) {
        const KeyEntry& entry = entries[done + i];
        // Offsets are held as twice the unit index: the byte offset of 2-byte units.
        putU32(to, layout_.wideOutput ? entry.offset : entry.offset / 2);
        if (layout_.hashKeys) {
          putU32(to + 4, entry.hash);
        } else {
          std::memcpy(to + 4, entry.name.data(), entry.name.size());
        }
      }
    }
  }

  void writeDataBlock(const DataArray& data) {
    const std::uint64_t size = layout_.dataBlockSize(data);
    out_.bytes("TDAT");
    out_.u32(size);
    report_.write(format("Size of Data Block = %d\n", static_cast<int>(size)));
    if (layout_.wideOutput && size == 0) {
      out_.flush();
      diagnostics_.raiseError(kErrorInvalidLength);
    }
    const std::size_t outBytes = layout_.wideOutput ? 2 : 1;
    data.forEachRun([&](const std::uint8_t* units, std::size_t count, std::size_t unitBytes) {
      if (unitBytes == outBytes) {
        out_.large(std::string_view(reinterpret_cast<const char*>(units), count * outBytes));
        return;
      }
      // Converted in slices that fit the writer's buffer.
      const std::size_t slice = ByteWriter::kChunk / 2;
      for (std::size_t done = 0; done < count; done += slice) {
        const std::size_t n = std::min(slice, count - done);
        const std::uint8_t* in = units + done * unitBytes;
        char* to = out_.extend(n * outBytes);
        if (outBytes == 2) {
          for (std::size_t i = 0; i < n; ++i) {
            to[2 * i] = static_cast<char>(in[i]);
            to[2 * i + 1] = 0;
          }
        } else {
          // 1-byte units keep the low byte only.
          for (std::size_t i = 0; i < n; ++i) to[i] = static_cast<char>(in[2 * i]);
        }
      }
    });
  }

  ByteWriter& out_;
  const Layout& layout_;
  Blocks& blocks_;
  BlockSizeReport& report_;
  Diagnostics& diagnostics_;
};

}  // namespace

BlockSizeReport::BlockSizeReport(Diagnostics& diagnostics, const std::string& path)
    : diagnostics_(diagnostics), file_(path, "w", diagnostics) {
  if (!file_.isOpen()) {
    diagnostics_.print("**** Couldn't open block_sizes.txt - check it is writable");
    diagnostics_.stop();
  }
}

void BlockSizeReport::write(std::string_view text) { file_.write(text); }

void BlockSizeReport::addChunkSize(std::size_t missionIndex, std::uint32_t size) {
  chunkSizes_.push_back({missionIndex, size});
}

void sortChunkSizes(std::vector<BlockSizeReport::ChunkSize>& sizes) {
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    for (std::size_t j = i + 1; j < sizes.size(); ++j) {
      if (sizes[i].size < sizes[j].size) std::swap(sizes[i], sizes[j]);
    }
  }
}

void BlockSizeReport::reportChunkSizes(const MissionList& missions) {
  file_.write("\n\n ****************************************** \n\n");
  sortChunkSizes(chunkSizes_);
  for (const ChunkSize& chunk : chunkSizes_) {
    const std::string& name = missions[chunk.missionIndex];
    const int size = static_cast<int>(chunk.size);
    if (chunk.size >= kWarningSize) {
      diagnostics_.print(format("%s (size %d bytes) is >= 16384 bytes \n", name.c_str(), size));
    }
    file_.write(format("%s %d\n", name.c_str(), size));
  }
  file_.close();
}

void writeOutputFile(const std::string& path, const RunOptions& options, Blocks& blocks,
                     BlockSizeReport& report, Diagnostics& diagnostics) {
  TextFile file(path, "wb", diagnostics);
  if (!file.isOpen()) diagnostics.raiseError(kErrorCannotOpenOutput);
  ByteWriter out(file);
  const Layout layout{options.hashKeys, options.wideOutput};
  OutputWriter writer(out, layout, blocks, report, diagnostics);
  file.reserve(writer.fileSize());
  writer.writeFile();
  file.close();
}

}  // namespace tavrix
