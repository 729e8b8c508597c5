#pragma once

#include <opencv2/core.hpp>

#include "platform/device/vision.h"

// Makes camera frames whose true poses are known, for the vision benchmarks and tests.
// Pictures are grey; frames are 640 x 480 with a field of view of 60 degrees.
namespace quor::studio {

cv::Mat ToGray(const Bitmap& picture);
Bitmap ToBitmap(const cv::Mat& gray);

// Shapes and words on a mottled ground; every seed gives another. Serves as marker, clutter and floor.
cv::Mat Artwork(int seed, cv::Size size = {640, 480});

// A camera aimed at a marker that is 1 wide.
struct Viewpoint {
    float tilt = 0;     // degrees from straight above
    float around = 0;   // degrees about the marker's normal
    float roll = 0;     // degrees
    float width = 0.4;  // the marker's share of the frame's width
    Vector2 offset;     // pixels by which the marker is off centre

    CameraPose Pose() const;
};

struct Flaws {
    double blur = 0.7;  // pixels
    int smear = 0;      // pixels of sideways motion blur
    double noise = 3;   // grey levels
    double gain = 1;
    double glare = 0;   // grey levels added at the middle of a bright spot on the marker
    double hidden = 0;  // the share of the marker that something covers
    double curl = 0;    // how far the paper bulges sideways in the middle, as a share of its width
    int seed = 0;
};

// `picture` lies around the origin in the x-z plane, `width` wide, before `backdrop`.
CameraFrame Film(const cv::Mat& picture, const cv::Mat& backdrop, const CameraPose& camera,
                 const Flaws& flaws, double time = 0, float width = 1);

cv::Point2f Project(const CameraPose& camera, Vector3 point);
// Top left first, clockwise, for a marker that is 1 wide.
std::array<Vector3, 4> Corners(const cv::Mat& picture);
// The mean distance in pixels between the marker's corners as the two cameras see them.
double CornerError(const cv::Mat& picture, const CameraPose& a, const CameraPose& b);

// Someone at that height and tilt walks forward and sideways, turning, with that many degrees of wobble.
CameraPose Walk(double seconds, const CameraOptics& optics, float wobble);
// How far from `anchor`, on the ground, content is seen to stand when `tracked` is taken for `truth`.
double AnchorSlip(Vector3 anchor, const CameraPose& truth, const CameraPose& tracked);

}  // namespace quor::studio
