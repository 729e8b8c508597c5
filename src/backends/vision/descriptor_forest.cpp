#include "backends/vision/descriptor_forest.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <random>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/core/errors.h"

namespace quor::vision {
namespace {

constexpr std::size_t kLeafSize = 8;
// The spread of a node's descriptors is estimated from this many of them.
constexpr std::size_t kSample = 100;
// A tree divides along one of this many dimensions of the widest spread, drawn at random, so that the trees
// differ and one finds what another misses.
constexpr int kWidest = 5;
constexpr std::uint32_t kFar = std::numeric_limits<std::uint32_t>::max();

// Squared distance. Most of a search is spent here; compilers do not find the multiply-and-add of pairs
// that suits bytes, so it is spelled out where the processor has it.
std::uint32_t SquaredDistance(const std::uint8_t* a, const std::uint8_t* b) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    for (int i = 0; i < DescriptorForest::kLength; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i low = _mm_sub_epi16(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(y, zero));
        const __m128i high = _mm_sub_epi16(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(y, zero));
        sum = _mm_add_epi32(sum, _mm_add_epi32(_mm_madd_epi16(low, low), _mm_madd_epi16(high, high)));
    }
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(1, 0, 3, 2)));
    sum = _mm_add_epi32(sum, _mm_shuffle_epi32(sum, _MM_SHUFFLE(2, 3, 0, 1)));
    return std::uint32_t(_mm_cvtsi128_si32(sum));
#else
    int sum = 0;
    for (int i = 0; i < DescriptorForest::kLength; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::uint32_t(sum);
#endif
}

}  // namespace

DescriptorForest::DescriptorForest(const cv::Mat& descriptors, int count) {
    if (!descriptors.empty() && (descriptors.type() != CV_8U || descriptors.cols != kLength))
        throw Error("descriptors must be rows of " + std::to_string(kLength) + " bytes");
    const auto size = std::uint32_t(descriptors.rows);
    std::mt19937 random(0x5eed);
    for (int t = 0; t < count; ++t) {
        Tree& tree = trees.emplace_back();
        tree.rows.resize(size);
        std::iota(tree.rows.begin(), tree.rows.end(), 0u);
        std::shuffle(tree.rows.begin(), tree.rows.end(), random);
        if (size > 0) Divide(tree, descriptors, tree.rows, random);
        tree.descriptors.resize(std::size_t(size) * kLength);
        for (std::size_t slot = 0; slot < size; ++slot)
            std::copy_n(descriptors.ptr(int(tree.rows[slot])), kLength, &tree.descriptors[slot * kLength]);
    }
}

// Lays the tree out depth first, each left child right after its parent. There is no recursion, since a
// hostile picture could make a tree deep.
template <class Random>
void DescriptorForest::Divide(Tree& tree, const cv::Mat& descriptors, std::span<std::uint32_t> all,
                              Random& random) {
    struct Part {
        std::size_t begin, end;
        std::size_t parent;  // whose right child this is, or kFollows when it comes right after its parent
    };
    constexpr auto kFollows = std::numeric_limits<std::size_t>::max();
    std::vector<Part> parts{{0, all.size(), kFollows}};
    while (!parts.empty()) {
        const Part part = parts.back();
        parts.pop_back();
        const auto index = std::uint32_t(tree.nodes.size());
        if (part.parent != kFollows) tree.nodes[part.parent].first = index;
        tree.nodes.emplace_back();
        const std::span<std::uint32_t> rows = all.subspan(part.begin, part.end - part.begin);
        const std::size_t left =
            rows.size() > kLeafSize ? Halve(tree.nodes.back(), descriptors, rows, random) : 0;
        if (left == 0) {  // few, or all alike
            tree.nodes.back().first = std::uint32_t(part.begin);
            tree.nodes.back().count = std::uint32_t(rows.size());
            continue;
        }
        parts.push_back({part.begin + left, part.end, index});
        parts.push_back({part.begin, part.begin + left, kFollows});
    }
}

// Puts the rows that go left first and tells how many they are; 0 when all are alike.
template <class Random>
std::size_t DescriptorForest::Halve(Node& node, const cv::Mat& descriptors, std::span<std::uint32_t> rows,
                                    Random& random) {
    const auto value = [&](std::uint32_t row, int dimension) { return descriptors.ptr(int(row))[dimension]; };
    // The dimensions by their spread in a sample, widest first.
    std::array<double, kLength> sum{}, squares{};
    const std::size_t sampled = std::min(rows.size(), kSample);
    for (std::size_t i = 0; i < sampled; ++i) {
        for (int d = 0; d < kLength; ++d) {
            const double v = value(rows[i], d);
            sum[d] += v;
            squares[d] += v * v;
        }
    }
    std::array<int, kLength> order;
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](int d) { return squares[d] - sum[d] * sum[d] / double(sampled); });
    std::rotate(order.begin(), order.begin() + std::uniform_int_distribution(0, kWidest - 1)(random),
                order.begin() + kWidest);

    // The first dimension along which these descriptors differ at all, divided at their mean.
    for (const int d : order) {
        const auto [low, high] = std::ranges::minmax(rows, {}, [&](auto row) { return value(row, d); });
        const int least = value(low, d), most = value(high, d);
        if (least == most) continue;
        // Both sides keep at least one row.
        int split = std::clamp(int(std::lround(sum[d] / double(sampled))), least + 1, most);
        const auto below = [&](std::uint32_t row) { return value(row, d) < split; };
        auto left = std::size_t(std::ranges::partition(rows, below).begin() - rows.begin());
        // A lopsided division makes a deep tree: the median is fairer.
        if (std::min(left, rows.size() - left) < rows.size() / 16) {
            const auto middle = rows.begin() + std::ptrdiff_t(rows.size() / 2);
            std::ranges::nth_element(rows, middle, {}, [&](auto row) { return value(row, d); });
            split = std::clamp(int(value(*middle, d)), least + 1, most);
            left = std::size_t(std::ranges::partition(rows, below).begin() - rows.begin());
        }
        node.dimension = std::uint8_t(d);
        node.split = std::uint8_t(split);
        return left;
    }
    return 0;
}

std::span<const DescriptorForest::Neighbour> DescriptorForest::Search::Nearest(const std::uint8_t* query,
                                                                               std::size_t count,
                                                                               int checks) {
    nearest.clear();
    heap.clear();
    wanted = count;
    looked = 0;
    if (count == 0) return {};
    for (std::uint32_t tree = 0; tree < forest->trees.size(); ++tree) Descend(query, tree, 0, 0);
    while (!heap.empty() && (looked < checks || nearest.size() < wanted)) {
        std::ranges::pop_heap(heap, Later);
        const Branch next = heap.back();
        heap.pop_back();
        if (next.bound >= Worst()) break;  // the heap holds nothing nearer
        Descend(query, next.tree, next.node, next.bound);
    }
    return nearest;
}

void DescriptorForest::Search::Descend(const std::uint8_t* query, std::uint32_t tree, std::uint32_t node,
                                       std::uint32_t bound) {
    const Tree& in = forest->trees[tree];
    if (in.nodes.empty()) return;
    for (;;) {
        const Node& at = in.nodes[node];
        if (at.count != 0) break;
        const int value = query[at.dimension];
        const bool goLeft = value < at.split;
        // What lies beyond the division is at least this far along its dimension.
        const std::uint64_t across = goLeft ? at.split - value : value - at.split + 1;
        const std::uint64_t beyond = std::min<std::uint64_t>(bound + across * across, kFar);
        if (beyond < Worst()) {
            heap.push_back({std::uint32_t(beyond), tree, goLeft ? at.first : node + 1});
            std::ranges::push_heap(heap, Later);
        }
        node = goLeft ? node + 1 : at.first;
    }
    const Node& leaf = in.nodes[node];
    // The whole leaf is asked for at once, rather than one line after the other as the scan reaches it.
    const std::uint8_t* const first = &in.descriptors[std::size_t(leaf.first) * kLength];
    for (std::size_t offset = 0; offset < std::size_t(leaf.count) * kLength; offset += 64)
        __builtin_prefetch(first + offset);
    for (std::uint32_t slot = leaf.first; slot < leaf.first + leaf.count; ++slot) {
        const std::uint32_t distance = SquaredDistance(query, &in.descriptors[std::size_t(slot) * kLength]);
        if (distance < Worst()) Offer(in.rows[slot], distance);
    }
    looked += int(leaf.count);
}

std::uint32_t DescriptorForest::Search::Worst() const {
    return nearest.size() < wanted ? kFar : nearest.back().distance;
}

// Keeps the nearest in order. Every tree holds every row, so a row may come again.
void DescriptorForest::Search::Offer(std::uint32_t row, std::uint32_t distance) {
    if (std::ranges::any_of(nearest, [&](const Neighbour& held) { return held.row == row; })) return;
    if (nearest.size() == wanted) nearest.pop_back();
    nearest.insert(std::ranges::upper_bound(nearest, distance, {}, &Neighbour::distance), {row, distance});
}

}  // namespace quor::vision
