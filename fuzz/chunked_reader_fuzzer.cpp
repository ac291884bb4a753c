// A source's body read in chunks on threads against the same body read on one thread: the
// chunked read must file the same entries into the same blocks, say the same lines and list the
// same characters, or, where the read on one thread stops while reading, give the body back
// without a word. The input is the source itself; its length picks the form and the plan (bit 0
// 16-bit, bits 1 to 3 the chunks, bits 4 and 5 the threads).
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "blocks.h"
#include "chunked_reader.h"
#include "diagnostics.h"
#include "fuzz_support.h"
#include "mission_list_reader.h"
#include "run_options.h"
#include "source_reader.h"
#include "translation.h"

namespace {

enum class Ending { filed, stopped, readAgain };

// One read's objects, with the console kept.
struct Read {
  std::ostringstream console;
  tavrix::Diagnostics diagnostics{console};
  tavrix::Blocks blocks{diagnostics};
  tavrix::RunOptions options;
  tavrix::Translator translator{options, diagnostics, blocks};
  tavrix::TildeState tilde;
  Ending ending = Ending::filed;
};

void sameBlock(const tavrix::TextBlock& a, const tavrix::TextBlock& b) {
  const std::vector<tavrix::KeyEntry>& keysA = a.keys.entries();
  const std::vector<tavrix::KeyEntry>& keysB = b.keys.entries();
  fuzz::check(keysA.size() == keysB.size(), "a block holds another number of keys");
  for (std::size_t i = 0; i < keysA.size(); ++i) {
    fuzz::check(keysA[i].offset == keysB[i].offset && keysA[i].name == keysB[i].name &&
                    keysA[i].hash == keysB[i].hash,
                "a block holds another key");
  }
  fuzz::check(a.data.units() == b.data.units(), "a block holds other texts");
}

void sameLists(const std::optional<tavrix::CharacterList>& a,
               const std::optional<tavrix::CharacterList>& b) {
  fuzz::check(a.has_value() == b.has_value(), "a list of characters is made on one side only");
  if (a) fuzz::check(a->characters() == b->characters(), "a list holds other characters");
}

void sameReads(Read& one, Read& chunked) {
  fuzz::check(one.console.str() == chunked.console.str(), "the reads say other lines");
  sameBlock(one.blocks.mainBlock(), chunked.blocks.mainBlock());
  for (std::size_t i = 0; i < one.blocks.missions().size(); ++i) {
    sameBlock(one.blocks.missionBlock(i), chunked.blocks.missionBlock(i));
  }
  fuzz::check(one.blocks.allKeys().refs() == chunked.blocks.allKeys().refs(),
              "the all-keys tables differ");
  for (std::size_t i = 0; i < tavrix::kLongestSlots; ++i) {
    const tavrix::LongestSlot& a = one.blocks.longest()[i];
    const tavrix::LongestSlot& b = chunked.blocks.longest()[i];
    fuzz::check(a.length == b.length && a.key == b.key && a.text == b.text,
                "the longest texts differ");
  }
  // After a stop nothing reads the lists: the one-thread read has looked up the characters up to
  // where it stopped, the chunks those of the whole chunk it stopped in.
  if (one.ending == Ending::stopped) return;
  sameLists(one.translator.usedCharacters(), chunked.translator.usedCharacters());
  sameLists(one.translator.missingCharacters(), chunked.translator.missingCharacters());
  fuzz::check(one.tilde.inside == chunked.tilde.inside, "the reads end in other token states");
}

// The list of mission text keys, then the body the way `readBody` reads it; a stop is an ending.
template <typename ReadBody>
void readSource(Read& read, std::span<const std::uint8_t> source, bool wide, ReadBody readBody) {
  try {
    const std::size_t bodyStart =
        tavrix::readMissionList(source, wide, read.diagnostics, read.blocks);
    tavrix::checkSecondList(source, bodyStart, wide, read.diagnostics);
    tavrix::TextBuffer& buffer = read.blocks.adoptBuffer(
        std::vector<std::uint8_t>(source.begin(), source.end()), wide ? 2 : 1);
    readBody(buffer, bodyStart);
  } catch (const tavrix::Stop&) {
    read.ending = Ending::stopped;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::enterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool wide = (size & 1) != 0;
  // One plan in four holds little of what the filing says, so that a body whose filing says more
  // is given back; the others hold all of it, and must file as the one-thread read does.
  const bool holdsLittle = ((size >> 6) & 3) == 0;
  const tavrix::ChunkedReader::Plan plan{
      1 + ((size >> 4) & 3), 2 + ((size >> 1) & 7) * 2,
      holdsLittle ? std::size_t{2048} : std::numeric_limits<std::size_t>::max()};
  const std::span<const std::uint8_t> source = fuzz::bytesOf(data, size);

  Read one;
  readSource(one, source, wide, [&](tavrix::TextBuffer& buffer, std::size_t bodyStart) {
    tavrix::SourceReader reader(one.diagnostics, one.blocks, one.translator, one.tilde);
    reader.readOn(buffer, bodyStart, wide);
  });
  Read chunked;
  readSource(chunked, source, wide, [&](tavrix::TextBuffer& buffer, std::size_t bodyStart) {
    tavrix::ChunkedReader reader(chunked.diagnostics, chunked.blocks, chunked.translator,
                                 chunked.tilde);
    if (reader.read(buffer, bodyStart, wide, plan) == tavrix::ChunkedReader::Outcome::readAgain) {
      chunked.ending = Ending::readAgain;
    }
  });

  if (chunked.ending == Ending::readAgain) {
    // The lines that filled the held output are lines the one-thread read says too.
    fuzz::check(one.ending == Ending::stopped || (holdsLittle && !one.console.str().empty()),
                "a body that reads to its end was given back");
    fuzz::check(chunked.console.str().empty(), "a body given back has said something");
    fuzz::check(!chunked.translator.usedCharacters() && !chunked.translator.missingCharacters(),
                "a body given back has listed characters");
    return 0;
  }
  fuzz::check(one.ending == chunked.ending, "one read stops and the other does not");
  sameReads(one, chunked);
  return 0;
}
