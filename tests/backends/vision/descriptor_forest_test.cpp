/*
 * Checks nearest-neighbour search over byte descriptors against a plain scan and against planted
 * matches. Made-up clustered descriptors go into a forest of two trees, and a Search on that
 * forest answers a query with rows and their squared distances. The number of checks trades
 * accuracy for work: with a huge limit the result must be exact, with 32 a close relative must be
 * found nine times in ten. The random data is seeded, so every run sees the same descriptors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "backends/vision/descriptor_forest.h"
#include "platform/core/errors.h"

namespace quor::vision {
namespace {

using Neighbours = std::vector<DescriptorForest::Neighbour>;

// Clusters of descriptors, as features of one kind make, with room between them.
cv::Mat Descriptors(int rows, std::uint64_t seed) {
    cv::RNG random(seed);
    // One centre serves about 20 rows: 3000 rows get 151 centres, and row 151 returns to centre 0
    // through the modulo below. The added one provides a centre when there are fewer than 20 rows.
    cv::Mat centres(rows / 20 + 1, DescriptorForest::kLength, CV_8U);
    random.fill(centres, cv::RNG::UNIFORM, 0, 256);
    cv::Mat all(rows, DescriptorForest::kLength, CV_8U);
    for (int row = 0; row < rows; ++row) {
        for (int d = 0; d < DescriptorForest::kLength; ++d) {
            const int value = centres.at<std::uint8_t>(row % centres.rows, d) + random.uniform(-30, 31);
            all.at<std::uint8_t>(row, d) = cv::saturate_cast<std::uint8_t>(value);
        }
    }
    return all;
}

std::uint32_t Distance(const cv::Mat& descriptors, int row, const std::uint8_t* query) {
    std::uint32_t sum = 0;
    for (int d = 0; d < DescriptorForest::kLength; ++d) {
        // Both bytes are promoted to int before the subtraction, so 3 - 5 gives -2 and not a
        // wrapped byte.
        const int difference = descriptors.at<std::uint8_t>(row, d) - query[d];
        sum += std::uint32_t(difference * difference);
    }
    return sum;
}

// Makes a new Search for one query and copies its result into a vector before that Search is
// destroyed.
Neighbours Nearest(const DescriptorForest& forest, const std::uint8_t* query, std::size_t count, int checks) {
    DescriptorForest::Search search(forest);
    const auto found = search.Nearest(query, count, checks);
    return {found.begin(), found.end()};
}

TEST(DescriptorForestTest, AnUnlimitedSearchFindsExactlyTheNearest) {
    const cv::Mat descriptors = Descriptors(3000, 1);
    const DescriptorForest forest(descriptors, 2);
    DescriptorForest::Search search(forest);
    const cv::Mat queries = Descriptors(50, 2);
    for (int q = 0; q < queries.rows; ++q) {
        // Only distances are sorted, not rows, because two rows may be equally far and either may
        // then come first.
        std::vector<std::uint32_t> truth(descriptors.rows);
        for (int row = 0; row < descriptors.rows; ++row)
            truth[row] = Distance(descriptors, row, queries.ptr(q));
        std::ranges::sort(truth);

        // The limit is far above the 3000 rows, so it never cuts the search short.
        const auto found = search.Nearest(queries.ptr(q), 5, 1 << 30);
        ASSERT_EQ(found.size(), 5u);
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].distance, truth[k]) << "query " << q << ", neighbour " << k;
            EXPECT_EQ(found[k].distance, Distance(descriptors, int(found[k].row), queries.ptr(q)));
            for (std::size_t j = 0; j < k; ++j) EXPECT_NE(found[j].row, found[k].row) << "a row came twice";
        }
    }
}

// Each query is a descriptor of the forest, a little changed, as a feature looks in another picture.
TEST(DescriptorForestTest, ALimitedSearchStillFindsCloseRelatives) {
    const cv::Mat descriptors = Descriptors(20000, 3);
    const DescriptorForest forest(descriptors, 2);
    cv::RNG random(4);
    int found = 0;
    constexpr int kQueries = 300;
    for (int q = 0; q < kQueries; ++q) {
        const int row = random.uniform(0, descriptors.rows);
        std::array<std::uint8_t, DescriptorForest::kLength> query;
        // The upper bound of uniform is exclusive, so each byte moves by at most 8 either way and
        // is then clamped to 0..255.
        for (int d = 0; d < DescriptorForest::kLength; ++d)
            query[d] =
                cv::saturate_cast<std::uint8_t>(descriptors.at<std::uint8_t>(row, d) + random.uniform(-8, 9));
        const Neighbours nearest = Nearest(forest, query.data(), 4, 32);
        found += std::ranges::any_of(nearest, [&](const auto& n) { return n.row == std::uint32_t(row); });
    }
    // At least 270 of the 300 queries must bring back their own row among four neighbours.
    EXPECT_GE(found, kQueries * 9 / 10);
}

TEST(DescriptorForestTest, SmallStrangeAndWrongInput) {
    const cv::Mat none(0, DescriptorForest::kLength, CV_8U);
    const std::array<std::uint8_t, DescriptorForest::kLength> query{};
    EXPECT_TRUE(Nearest(DescriptorForest(none, 2), query.data(), 4, 32).empty());
    EXPECT_TRUE(Nearest(DescriptorForest(cv::Mat(), 2), query.data(), 4, 32).empty());

    // Fewer rows than were asked for: all of them, each once although both trees hold it.
    const cv::Mat three = Descriptors(3, 5);
    const Neighbours all = Nearest(DescriptorForest(three, 2), query.data(), 4, 32);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, &DescriptorForest::Neighbour::distance));

    // Thousands alike, which no division parts, and one different row.
    cv::Mat alike(5000, DescriptorForest::kLength, CV_8U, cv::Scalar(7));
    alike.row(4321).setTo(200);
    const DescriptorForest flat(alike, 2);
    std::array<std::uint8_t, DescriptorForest::kLength> bright;
    bright.fill(201);
    // Row 4321 differs from the query by 1 in each dimension and the other rows by 194, so it must
    // win even within 32 checks.
    const Neighbours brightest = Nearest(flat, bright.data(), 1, 32);
    ASSERT_EQ(brightest.size(), 1u);
    EXPECT_EQ(brightest[0].row, 4321u);
    EXPECT_EQ(Nearest(flat, query.data(), 2, 32).size(), 2u);

    EXPECT_THROW(DescriptorForest(cv::Mat(4, 64, CV_8U), 2), Error);
    EXPECT_THROW(DescriptorForest(cv::Mat(4, DescriptorForest::kLength, CV_32F), 2), Error);
}

TEST(DescriptorForestTest, TheSameDescriptorsMakeTheSameTrees) {
    const cv::Mat descriptors = Descriptors(5000, 6);
    // The clone holds the same values at another address, so the trees must depend on the values
    // alone.
    const DescriptorForest one(descriptors, 2), other(descriptors.clone(), 2);
    const cv::Mat queries = Descriptors(100, 7);
    for (int q = 0; q < queries.rows; ++q) {
        const Neighbours a = Nearest(one, queries.ptr(q), 4, 32), b = Nearest(other, queries.ptr(q), 4, 32);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].row, b[k].row);
    }
}

}  // namespace
}  // namespace quor::vision
