/*
 * Films a flat picture lying on the ground at y = 0 from an exactly known camera pose, and
 * measures how far another pose is from it. `Artwork` draws pictures from a seed, `Film` spoils
 * one, projects it over a backdrop and adds the camera's flaws, and `Project` repeats the same
 * camera model for single points. The two must agree on focal length, image centre and axes, or
 * true poses would show an error. Randomness comes from seeds, so equal arguments give equal
 * frames.
 */
#include "bench/vision/studio/studio.h"

#include <opencv2/imgproc.hpp>

namespace quor::studio {
namespace {

const cv::Size kFrame(640, 480);
// Half the frame's width over tan 30, about 554 pixels, which is a horizontal field of view of 60
// degrees.
const float kFocalLength = 320 / std::tan(glm::radians(30.f));

cv::Mat Mottle(cv::RNG& random, cv::Size size) {
    cv::Mat sum(size, CV_32F, random.uniform(90.f, 170.f));
    // From coarse to fine, with weaker noise in smaller cells: a deviation of about 25, 13 and 6
    // grey levels.
    for (const int cell : {160, 40, 10}) {
        cv::Mat layer(size / cell + cv::Size(2, 2), CV_32F);
        random.fill(layer, cv::RNG::NORMAL, 0, 2 * std::sqrt(cell));
        cv::resize(layer, layer, size, 0, 0, cv::INTER_CUBIC);
        sum += layer;
    }
    sum.convertTo(sum, CV_8U);
    return sum;
}

void AddShape(cv::Mat& picture, cv::RNG& random) {
    const cv::Point at(random.uniform(0, picture.cols), random.uniform(0, picture.rows));
    // Squaring favours small shapes: a draw of 0.5 gives 8 + 17 = 25, and the limit is below 78.
    const int size = 8 + int(70 * std::pow(random.uniform(0., 1.), 2));
    const auto near = [&] {
        return at + cv::Point{random.uniform(-size, size), random.uniform(-size, size)};
    };
    const cv::Scalar shade = random.uniform(0, 256);
    switch (random.uniform(0, 4)) {
        case 0:
            return cv::ellipse(picture, at, {size / 2, random.uniform(3, size)}, at.x, 0, 360, shade,
                               cv::FILLED, cv::LINE_AA);
        case 1:
            return cv::rectangle(picture, at, near(), shade, cv::FILLED);
        case 2:
            return cv::fillConvexPoly(picture, std::vector{near(), near(), near()}, shade, cv::LINE_AA);
        default:
            std::string word(3, ' ');
            for (char& letter : word) letter = char(random.uniform('A', 'Z' + 1));
            cv::putText(picture, word, at, cv::FONT_HERSHEY_DUPLEX, 0.4 + size / 45.0, shade, 1 + size / 20,
                        cv::LINE_AA);
    }
}

// From the pixels of a picture on the ground to those of a frame of `samples` times the size.
cv::Matx33d PictureToFrame(cv::Size picture, float width, const CameraPose& camera, int samples) {
    const double step = width / double(picture.width);
    const auto toView = [&](Vector3 v) {
        const Vector3 view = Inverse(camera.rotation) * v;
        // Rows count downwards in a frame, while y points up in the view.
        return cv::Vec3d(view.x, -view.y, view.z);
    };
    // The steps in view space for one column and one row, and the centre of pixel (0, 0). Together
    // they form the matrix that takes (column, row, 1) to a view point, with the depth last.
    const cv::Vec3d x = toView({step, 0, 0});
    const cv::Vec3d y = toView({0, 0, -step});
    const cv::Vec3d o = toView(Vector3(-step * (picture.width - 1) / 2, 0, step * (picture.height - 1) / 2) -
                               camera.position);
    const double focal = kFocalLength * samples;
    return cv::Matx33d(focal, 0, (kFrame.width * samples - 1) / 2.0, 0, focal,
                       (kFrame.height * samples - 1) / 2.0, 0, 0, 1) *
           cv::Matx33d(x[0], y[0], o[0], x[1], y[1], o[1], x[2], y[2], o[2]);
}

cv::Mat Spoiled(cv::Mat picture, const Flaws& flaws, cv::RNG& random) {
    if (flaws.hidden > 0) {
        // A cv::Mat shares its pixels when copied, so writing without a clone would spoil the
        // caller's marker.
        picture = picture.clone();
        const cv::Rect covered(0, 0, int(picture.cols * flaws.hidden), picture.rows);
        // For seeds from 0 up this gives a negative seed, so the cover differs from drawn markers.
        Artwork(-1 - flaws.seed, picture.size())(covered).copyTo(picture(covered));
    }
    if (flaws.curl > 0) {
        cv::Mat_<cv::Point2f> from(picture.size());
        from.forEach([&](cv::Point2f& point, const int* at) {
            // The bulge is zero at both side edges and largest in the middle: a curl of 0.02 on
            // 500 columns moves the sampling point 10 pixels down and 5 across.
            const double bulge = flaws.curl * from.cols * std::sin(CV_PI * at[1] / from.cols);
            point = cv::Point2d(at[1] + bulge / 2, at[0] + bulge);
        });
        cv::Mat bent;
        cv::remap(picture, bent, from, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        picture = bent;
    }
    if (flaws.glare == 0) return picture;
    // Drawn before the loop, because forEach may run on several threads.
    const cv::Point2d spot(picture.cols * random.uniform(0.3, 0.7), picture.rows * random.uniform(0.3, 0.7));
    cv::Mat_<std::uint8_t> lit = picture.clone();
    lit.forEach([&](std::uint8_t& pixel, const int* at) {
        const double distance = cv::norm(cv::Point2d(at[1], at[0]) - spot) / (0.3 * lit.cols);
        pixel = cv::saturate_cast<std::uint8_t>(pixel + flaws.glare * std::exp(-distance * distance));
    });
    return lit;
}

}  // namespace

cv::Mat ToGray(const Bitmap& picture) {
    cv::Mat gray;
    // The matrix is a view of the bitmap's bytes, reshaped to four channels without a copy.
    cv::cvtColor(cv::Mat(picture.pixels).reshape(4, picture.height), gray, cv::COLOR_RGBA2GRAY);
    return gray;
}

Bitmap ToBitmap(const cv::Mat& gray) {
    Bitmap picture(gray.cols, gray.rows);
    // The target wraps the new bitmap's memory and already has the right size and type, so the
    // conversion writes straight into it.
    cv::cvtColor(gray, cv::Mat(gray.size(), CV_8UC4, picture.pixels.data()), cv::COLOR_GRAY2RGBA);
    return picture;
}

cv::Mat Artwork(int seed, cv::Size size) {
    cv::RNG random(std::uint64_t(seed) * 0x9E3779B97F4A7C15 + 1);
    cv::Mat picture = Mottle(random, size);
    for (int i = 0; i < size.area() / 2000; ++i) AddShape(picture, random);
    return picture;
}

CameraPose Viewpoint::Pose() const {
    // Tilt 0 looks straight down. The camera is then moved back along its view until the picture,
    // 1 wide, fills the wanted share: a width of 0.5 gives 554 / 320 = 1.73.
    const Quaternion rotation = FromEuler({90 - tilt, around, roll});
    const float distance = kFocalLength / (width * float(kFrame.width));
    return {rotation * Vector3(-offset / kFocalLength, -1) * distance, rotation};
}

CameraFrame Film(const cv::Mat& picture, const cv::Mat& backdrop, const CameraPose& camera,
                 const Flaws& flaws, double time, float width) {
    constexpr int kSamples = 2;
    cv::RNG random(flaws.seed + 1);
    cv::Mat source = Spoiled(picture, flaws, random);
    // The picture's width in the enlarged frame. A larger source is shrunk by area first, since
    // linear sampling in the warp would skip pixels and flicker.
    const double pixelsAcross = kSamples * kFocalLength * width / glm::length(camera.position);
    if (const double scale = pixelsAcross / source.cols; scale < 1) {
        cv::resize(source, source, cv::Size(cv::Size2d(source.size()) * scale), 0, 0, cv::INTER_AREA);
    }
    // Scaling rounds the picture's shape a little, which must not show.
    const cv::Matx33d toOriginal = [&] {
        // The half-pixel terms line up pixel centres: at a scale of 2, pixel 0 lands on 0.5,
        // between original pixels 0 and 1.
        const double x = double(picture.cols) / source.cols, y = double(picture.rows) / source.rows;
        return cv::Matx33d(x, 0, (x - 1) / 2, 0, y, (y - 1) / 2, 0, 0, 1);
    }();

    cv::Mat frame;
    // The backdrop must be in place before the warp, which leaves pixels outside the picture
    // untouched.
    cv::resize(backdrop, frame, kFrame * kSamples);
    cv::warpPerspective(source, frame, PictureToFrame(picture.size(), width, camera, kSamples) * toOriginal,
                        frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    cv::resize(frame, frame, kFrame, 0, 0, cv::INTER_AREA);
    cv::GaussianBlur(frame, frame, {}, flaws.blur);
    // The blur is sideways, and its length is made odd to keep it centred: 4 becomes 5.
    if (flaws.smear > 1) cv::blur(frame, frame, {flaws.smear | 1, 1});
    cv::Mat noise(kFrame, CV_32F);
    random.fill(noise, cv::RNG::NORMAL, 0, flaws.noise);
    // Noise comes after the blurs, which would smooth it away, and the sum is clamped to 8 bits.
    cv::addWeighted(frame, flaws.gain, noise, 1, 0, frame, CV_8U);
    return {std::make_shared<Bitmap>(ToBitmap(frame)), time};
}

cv::Point2f Project(const CameraPose& camera, Vector3 point) {
    // The point must lie in front of the camera, as the view's depth is a divisor.
    const Vector3 view = Inverse(camera.rotation) * (point - camera.position);
    return {319.5f + kFocalLength * view.x / view.z, 239.5f - kFocalLength * view.y / view.z};
}

std::array<Vector3, 4> Corners(const cv::Mat& picture) {
    // The picture is 1 wide around the origin, with its top towards +z, so a pose error is judged
    // for a picture filmed at width 1.
    const float top = 0.5f * float(picture.rows) / float(picture.cols);
    return {{{-0.5f, 0, top}, {0.5f, 0, top}, {0.5f, 0, -top}, {-0.5f, 0, -top}}};
}

double CornerError(const cv::Mat& picture, const CameraPose& a, const CameraPose& b) {
    double sum = 0;
    for (const Vector3& corner : Corners(picture)) sum += cv::norm(Project(a, corner) - Project(b, corner));
    return sum / 4;
}

CameraPose Walk(double seconds, const CameraOptics& optics, float wobble) {
    const float t = float(seconds);
    const float height = optics.height + 0.01f * wobble * std::sin(9 * t);
    // Starts at the origin of the ground and runs round an ellipse in about 10.5 s. `optics.tilt`
    // must hold a value.
    return {{1.2f * std::sin(0.6f * t), height, 0.9f * (1 - std::cos(0.6f * t))},
            FromEuler({*optics.tilt + wobble * std::sin(2.3f * t), -35 * std::sin(0.6f * t),
                       wobble * std::sin(3.1f * t)})};
}

double AnchorSlip(Vector3 anchor, const CameraPose& truth, const CameraPose& tracked) {
    // Where the anchor would be drawn: its place in the tracked view, looked at through the true
    // camera and followed to the ground. Equal poses give back the anchor and a slip of 0. The ray
    // must not be level, as its y is a divisor.
    const Vector3 ray = truth.rotation * (Inverse(tracked.rotation) * (anchor - tracked.position));
    return glm::distance(truth.position - ray * (truth.position.y / ray.y), anchor);
}

}  // namespace quor::studio
