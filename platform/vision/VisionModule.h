#pragma once
// The work of the objects finder and of the healing brush that needs OpenCV's
// detection and in-painting libraries. It lives in the module
// "libvorlane-vision.so" beside the program, loaded on first use, so that
// starting the program does not load those libraries.
#include <QImage>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A cascade classifier loaded by the module.
class LoadedCascade {
public:
    virtual ~LoadedCascade() = default;
};

// Instances of one cascade, loaded from the same file. An instance searches
// one picture at a time; with more than one, a search splits the cascade's
// sizes into as many bands and searches them side by side.
using CascadeInstances = std::vector<LoadedCascade*>;

// A detection in search pixels and the raw hits it was grouped from.
struct CascadeHit {
    QRect rect;
    int hits = 0;
};

// A search's grey picture and raw hits, kept by the module for carrying the
// search on to smaller objects.
class KeptSearch {
public:
    virtual ~KeptSearch() = default;
};

struct CascadeSearchResult {
    // The size the picture was searched at.
    QSize searched;
    // Per cascade, in the order given.
    std::vector<std::vector<CascadeHit>> found;
    // Empty unless the search failed.
    std::string error;
    // Set when the search left objects narrower than its minimum out.
    std::unique_ptr<KeptSearch> kept;
};

class VisionModule {
public:
    virtual ~VisionModule() = default;

    // The cascade in the file, or null when it does not load.
    [[nodiscard]] virtual std::unique_ptr<LoadedCascade> loadCascade(const std::string& path) const = 0;

    // Searches the RGB picture, in grey at searchSide pixels on its longer
    // side (a smaller one at its own size), with each cascade in parallel:
    // sizes in steps of step, objects at most maxObjectSide search pixels
    // wide when that is above 0 and at least minObjectSide wide when that is
    // above 1, raw hits grouped as OpenCV groups them and kept when more than
    // minHits. The result does not depend on the number of instances per
    // cascade nor on how the work was spread over threads: the raw hits are
    // grouped in one fixed order (smaller windows first, then top to bottom,
    // left to right).
    [[nodiscard]] virtual CascadeSearchResult search(const QImage& rgb, int searchSide,
                                                     const std::vector<CascadeInstances>& cascades, double step,
                                                     int minHits, int maxObjectSide, int minObjectSide) const = 0;

    // Carries a search that left smaller objects out on to them, with the
    // same cascades, step and minHits: their raw hits and the search's are
    // grouped together, as one search of every size groups them. The kept
    // search is used up.
    [[nodiscard]] virtual CascadeSearchResult searchSmaller(KeptSearch& kept,
                                                            const std::vector<CascadeInstances>& cascades,
                                                            double step, int minHits) const = 0;

    // Fills the ellipse inscribed in brush (relative to region) inside region
    // of the RGB picture from its surroundings, looking at most range pixels
    // away. Returns the reason when it fails, else an empty text.
    [[nodiscard]] virtual std::string inpaint(QImage& rgb, const QRect& region, const QRect& brush,
                                              double range) const = 0;
};

// The module, loaded on the first call. Raises IOError when it is missing or
// does not load.
[[nodiscard]] const VisionModule& TheVisionModule();

// The entry the module exports (extern "C"); its name changes with the
// interface above, so that a module of another build is refused.
inline constexpr char kVisionModuleEntry[] = "VorlaneVisionModuleV3";

} // namespace platform
