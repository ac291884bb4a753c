// The pipeline's order, for shapes from one thread to more threads than chunks: every chunk is
// read once, counted by every part after it is read, checked in order after its read, and filed
// in order after its check and its counts; no chunk is read more than `ahead` chunks before the
// filing; and a filing that gives up, a check or a count that fails and a filing that throws all
// end with every thread joined.
#include "chunk_pipeline.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tavrix {
namespace {

// What each stage saw, counted where it broke the order.
struct Record {
  explicit Record(std::size_t chunks)
      : reads(chunks), readDone(chunks), counts(chunks), filed(chunks) {}
  std::vector<std::atomic<int>> reads;
  std::vector<std::atomic<bool>> readDone;
  std::vector<std::atomic<int>> counts;
  std::vector<std::atomic<bool>> filed;
  std::atomic<int> outOfOrder = 0;
  std::size_t nextToCheck = 0;  // the filing thread's own
  std::size_t nextToFile = 0;
};

ChunkPipeline::Stages recordingStages(Record& record, const ChunkPipeline::Shape& shape) {
  return {
      [&record, shape](std::size_t k) {
        if (k >= shape.ahead && !record.filed[k - shape.ahead]) ++record.outOfOrder;
        ++record.reads[k];
        record.readDone[k] = true;
      },
      [&record](std::size_t, std::size_t k) {
        if (!record.readDone[k]) ++record.outOfOrder;
        ++record.counts[k];
        return true;
      },
      [&record](std::size_t k) {
        if (k != record.nextToCheck++ || !record.readDone[k]) ++record.outOfOrder;
        return true;
      },
      [&record, shape](std::size_t k, bool counted) {
        if (k != record.nextToFile++ || k + 1 != record.nextToCheck) ++record.outOfOrder;
        if (counted && record.counts[k] != static_cast<int>(shape.countingParts)) {
          ++record.outOfOrder;
        }
        record.filed[k] = true;
        return true;
      },
  };
}

const ChunkPipeline::Shape kShapes[] = {
    {1, 1, 1, 0}, {5, 1, 1, 0}, {7, 3, 2, 1}, {13, 4, 4, 2}, {64, 8, 8, 2}, {3, 8, 8, 2},
};

TEST(ChunkPipeline, ReadsCountsAndFilesEveryChunkInItsOrder) {
  for (int round = 0; round < 20; ++round) {
    for (const ChunkPipeline::Shape& shape : kShapes) {
      SCOPED_TRACE(testing::Message()
                   << shape.chunks << " chunks, " << shape.threads << " threads, " << shape.ahead
                   << " ahead, " << shape.countingParts << " parts");
      Record record(shape.chunks);
      ChunkPipeline pipeline(shape);
      ASSERT_TRUE(pipeline.run(recordingStages(record, shape)));
      EXPECT_EQ(record.outOfOrder, 0);
      EXPECT_EQ(record.nextToFile, shape.chunks);
      for (std::size_t k = 0; k < shape.chunks; ++k) {
        EXPECT_EQ(record.reads[k], 1) << "chunk " << k;
        EXPECT_EQ(record.counts[k], static_cast<int>(shape.countingParts)) << "chunk " << k;
      }
    }
  }
}

TEST(ChunkPipeline, EndsWithEveryThreadWhereTheFilingGivesUpOrStops) {
  const ChunkPipeline::Shape shape{40, 8, 8, 2};
  enum class Ending { gaveUp, checkFailed, countFailed, thrown };
  for (const Ending ending :
       {Ending::gaveUp, Ending::checkFailed, Ending::countFailed, Ending::thrown}) {
    for (const std::size_t at : {std::size_t{0}, std::size_t{5}, std::size_t{39}}) {
      SCOPED_TRACE(testing::Message() << "ending " << static_cast<int>(ending) << " at " << at);
      Record record(shape.chunks);
      ChunkPipeline pipeline(shape);
      ChunkPipeline::Stages stages = recordingStages(record, shape);
      std::size_t filedAfterTheEnd = 0;
      auto file = stages.file;
      stages.file = [&](std::size_t k, bool counted) {
        if (k > at) ++filedAfterTheEnd;
        if (k == at && ending == Ending::gaveUp) return false;
        if (k == at && ending == Ending::thrown) throw std::runtime_error("stop");
        return file(k, counted);
      };
      auto check = stages.check;
      stages.check = [&, check](std::size_t k) {
        if (k == at && ending == Ending::checkFailed) return false;
        return check(k);
      };
      auto count = stages.count;
      stages.count = [&, count](std::size_t part, std::size_t k) {
        if (k == at && ending == Ending::countFailed) return false;
        return count(part, k);
      };
      if (ending == Ending::thrown) {
        EXPECT_THROW(pipeline.run(stages), std::runtime_error);
      } else {
        EXPECT_FALSE(pipeline.run(stages));
      }
      EXPECT_TRUE(pipeline.stopping());
      EXPECT_EQ(filedAfterTheEnd, 0u);
      EXPECT_EQ(record.outOfOrder, 0);
      for (std::size_t k = 0; k < shape.chunks; ++k) EXPECT_LE(record.reads[k], 1);
    }
  }
}

}  // namespace
}  // namespace tavrix
