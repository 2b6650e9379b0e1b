#include <gmock/gmock.h>

#include <climits>
#include <cstdint>

#include "engine/base/Random.h"

namespace engine {
namespace {

// A draw between two ends is the stream's next number, divided by the count of the ends' range, plus the low end: the
// same seed must give the same game whichever way the remainder is reckoned.
TEST(RandomTest, ADrawIsTheRemainderOfTheNextNumberByTheCountOfTheRange) {
    struct Range {
        int Low, High;
    };
    std::vector<Range> ranges{{INT_MIN, INT_MAX}, {-5, 5}, {0, 1 << 20}};
    for (int count = 1; count <= 300; ++count) ranges.push_back({1, count});
    for (const std::uint64_t seed : {1, 7, 12345}) {
        SeedRandomStreams(seed);
        RandomStream drawn("checked"), plain("checked");
        for (const auto [low, high] : ranges) {
            const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
            for (int draw = 0; draw < 400; ++draw) {
                const std::uint64_t next = plain.Next();
                ASSERT_EQ(drawn.Between(low, high), low + static_cast<std::int64_t>(next % count))
                    << "seed " << seed << ", " << low << " to " << high << ", number " << next;
            }
        }
    }
}

}  // namespace
}  // namespace engine
