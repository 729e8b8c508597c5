#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <opencv2/core.hpp>

namespace quor::vision {

// A few randomised kd-trees over SIFT descriptors, searched together, nearest bin first. Each tree keeps its
// nodes in one array and its descriptors in the order of its leaves, with several to a leaf: a search then
// reads memory in runs instead of following a link for every descriptor, which is what made searching
// among many markers slow.
class DescriptorForest {
public:
    static constexpr int kLength = 128;  // bytes in a descriptor

    struct Neighbour {
        std::uint32_t row;       // in the matrix that the forest was made of
        std::uint32_t distance;  // squared
    };

    // `descriptors`: one row of kLength bytes for each. The same descriptors always give the same trees.
    DescriptorForest(const cv::Mat& descriptors, int trees);

    // Finds neighbours of one descriptor after another, reusing its memory.
    class Search {
    public:
        explicit Search(const DescriptorForest& forest) : forest(&forest) {}

        // The `count` nearest rows found, nearest first, after looking at about `checks` descriptors;
        // fewer when the forest holds fewer. Valid until the next call.
        std::span<const Neighbour> Nearest(const std::uint8_t* query, std::size_t count, int checks);

    private:
        struct Branch {
            std::uint32_t bound;  // the least squared distance that anything under it can have, as estimated
            std::uint32_t tree;
            std::uint32_t node;
        };

        static bool Later(const Branch& a, const Branch& b) { return a.bound > b.bound; }
        void Descend(const std::uint8_t* query, std::uint32_t tree, std::uint32_t node, std::uint32_t bound);
        void Offer(std::uint32_t row, std::uint32_t distance);
        std::uint32_t Worst() const;

        const DescriptorForest* forest;
        std::vector<Branch> heap;
        std::vector<Neighbour> nearest;
        std::size_t wanted = 0;
        int looked = 0;
    };

private:
    struct Node {
        std::uint32_t first =
            0;  // a leaf's first slot; an inner node's right child (the left one follows it)
        std::uint32_t count = 0;  // a leaf's slots, at least 1; 0 for an inner node
        std::uint8_t dimension = 0;
        std::uint8_t split = 0;  // an inner node: values below it go left
    };

    struct Tree {
        std::vector<Node> nodes;
        std::vector<std::uint32_t> rows;        // of each slot
        std::vector<std::uint8_t> descriptors;  // of each slot, kLength bytes apiece
    };

    template <class Random>
    static void Divide(Tree& tree, const cv::Mat& descriptors, std::span<std::uint32_t> rows, Random& random);
    template <class Random>
    static std::size_t Halve(Node& node, const cv::Mat& descriptors, std::span<std::uint32_t> rows,
                             Random& random);

    std::vector<Tree> trees;
};

}  // namespace quor::vision
