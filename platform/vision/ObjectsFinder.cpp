#include "platform/vision/ObjectsFinder.h"

#include "platform/imaging/Bitmap.h"
#include "platform/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace platform {

namespace {

// What a cascade's box frames depends on the patches it was trained on; each
// built-in classifier maps its boxes to the object's extent, in fractions of
// the box's height: moved down by `shiftDown`, lengthened at the bottom by
// `extendDown`. The fractions are the mean offsets of the boxes from annotated
// pupils and chins, measured with the search below (fine steps, one search
// size) on front-view studio portraits at several working sizes; from face to
// face they spread by about 0.025 (eyes) and 0.035 (faces) of the box's side,
// under a tenth of the eye distance either way.
struct BuiltIn {
    const char* name;
    const char* file;
    double shiftDown = 0;
    double extendDown = 0;
};

// The eye and glasses cascade, trained on the eye alone, centres its box on the
// pupil (0.03 of the side off, less than one search pixel). The left and right
// eye cascades were trained on eye regions that include the eyebrow, so the
// pupil lies 0.14 of the side below their box's centre; moved down by that,
// every eye classifier's box is centred on the pupil, and so is their mean.
constexpr double kEyeWithBrowShift = 0.14;
// The frontal-face cascades frame the face from the brows to below the mouth
// (the eyes lie at 0.39 of the box's height); the chin lies a further 0.06 of
// the box's side below its bottom. Lengthened by that, a face box runs down to
// the chin, which is what the crop's chin line takes it for.
constexpr double kFaceToChin = 0.06;

constexpr BuiltIn kBuiltIns[] = {
    {":EYETREEEYEGLASSES", "haarcascade_eye_tree_eyeglasses.xml"},
    {":LEFTEYE2SPLITS", "haarcascade_lefteye_2splits.xml", kEyeWithBrowShift, 0},
    {":RIGHTEYE2SPLITS", "haarcascade_righteye_2splits.xml", kEyeWithBrowShift, 0},
    {":FRONTALFACEALT2", "haarcascade_frontalface_alt2.xml", 0, kFaceToChin},
    {":FRONTALFACEALT", "haarcascade_frontalface_alt.xml", 0, kFaceToChin},
    {":FRONTALFACEALTTREE", "haarcascade_frontalface_alt_tree.xml", 0, kFaceToChin},
};

const BuiltIn* builtInNamed(const QString& name)
{
    for (const BuiltIn& builtIn : kBuiltIns)
        if (name == QLatin1String(builtIn.name))
            return &builtIn;
    return nullptr;
}

// The divisor is the shrink of a picture of this longer side: every picture is
// searched at the same size, 1080 / divisor pixels on its longer side (never
// enlarged), whatever the screen it was loaded for. A face then spans the same
// number of search pixels at every working size, so the cascades see the same
// picture and the minimum neighbours keep one meaning.
constexpr double kNominalSide = 1080;

// The scale factor is the coarsest step between searched sizes; the search
// divides it into equal steps of at most this ratio. OpenCV groups raw hits
// whose sizes differ by up to a fifth; with steps this fine at least two
// searched sizes fall in that band, so an object whose size lies between two
// steps of a coarse factor still gathers hits on both sides of it (with the
// face search's 1.4 it gathered a few at one size, or too few at either to
// count), and the boxes follow the object's size instead of the steps.
constexpr double kFinestStep = 1.1;

// Number of fine steps per step of the scale factor.
int finerSteps(double scaleFactor)
{
    return std::max(1, int(std::ceil(std::log(scaleFactor) / std::log(kFinestStep) - 1e-9)));
}

// Loaded cascades are kept for the process and handed out one user at a time:
// a classifier keeps search buffers of its own, so two searches running at the
// same time need two instances. Parsing a cascade file takes tens of
// milliseconds, which a detection would otherwise pay for every classifier.
class CascadePool {
public:
    static CascadePool& instance()
    {
        static CascadePool pool;
        return pool;
    }

    std::unique_ptr<cv::CascadeClassifier> acquire(const QString& path)
    {
        {
            std::lock_guard lock(m_mutex);
            auto& idle = m_idle[path];
            if (!idle.empty()) {
                auto cascade = std::move(idle.back());
                idle.pop_back();
                return cascade;
            }
        }
        return load(path);
    }

    void release(const QString& path, std::unique_ptr<cv::CascadeClassifier> cascade)
    {
        std::lock_guard lock(m_mutex);
        m_idle[path].push_back(std::move(cascade));
    }

private:
    static std::unique_ptr<cv::CascadeClassifier> load(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            throw IOError(QStringLiteral("The cascade file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)));
        auto cascade = std::make_unique<cv::CascadeClassifier>();
        bool loaded = false;
        try {
            loaded = cascade->load(QFile::encodeName(path).toStdString());
        } catch (const cv::Exception&) {
            loaded = false;
        }
        if (!loaded || cascade->empty())
            throw IOError(QStringLiteral("The cascade file \"%1\" could not be loaded.").arg(QDir::toNativeSeparators(path)));
        return cascade;
    }

    std::mutex m_mutex;
    std::map<QString, std::vector<std::unique_ptr<cv::CascadeClassifier>>> m_idle;
};

cv::Mat grayOf(const Bitmap& picture, int searchSide)
{
    const QImage& rgb = picture.rgb();
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat gray;
    cv::cvtColor(view, gray, cv::COLOR_RGB2GRAY);
    const double shrink = double(std::max(gray.cols, gray.rows)) / std::max(1, searchSide);
    if (shrink > 1) {
        const cv::Size small(std::max(1, int(std::lround(gray.cols / shrink))), std::max(1, int(std::lround(gray.rows / shrink))));
        cv::Mat shrunk;
        cv::resize(gray, shrunk, small, 0, 0, cv::INTER_AREA);
        gray = shrunk;
    }
    return gray;
}

double overlapOfSmaller(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    if (common.isEmpty())
        return 0;
    const double smaller = std::min(double(a.width()) * a.height(), double(b.width()) * b.height());
    return smaller > 0 ? double(common.width()) * common.height() / smaller : 0;
}

// Strength-weighted running sums of rectangles.
struct WeightedRect {
    double x = 0, y = 0, w = 0, h = 0;
    int strength = 0;

    QRect rect() const
    {
        const double s = std::max(strength, 1);
        return QRect(int(std::lround(x / s)), int(std::lround(y / s)), int(std::lround(w / s)), int(std::lround(h / s)));
    }
    double width() const { return w / std::max(strength, 1); }
    void add(const QRect& r, int weight)
    {
        weight = std::max(weight, 1);
        x += double(r.x()) * weight;
        y += double(r.y()) * weight;
        w += double(r.width()) * weight;
        h += double(r.height()) * weight;
        strength += weight;
    }
};

// Detections of one object. One cascade often fires at two neighbouring
// search sizes, one framing the inner face and one a much larger area;
// averaging those would give a size no search step saw. So each classifier
// contributes only its size that gathered most hits (widths within a fifth of
// each other, OpenCV's own grouping tolerance, count as one size; on a tie the
// larger), and the object's rectangle is the strength-weighted mean of the
// classifiers' contributions: different cascades frame an object differently
// (an eye with or without its brow), and their mean is the better estimate.
struct Cluster {
    WeightedRect all;
    // Per classifier index, its size groups.
    std::map<size_t, std::vector<WeightedRect>> sizes;

    void add(size_t classifier, const QRect& r, int weight)
    {
        all.add(r, weight);
        auto& groups = sizes[classifier];
        auto same = std::find_if(groups.begin(), groups.end(), [&](const WeightedRect& group) {
            return std::abs(group.width() - r.width()) <= 0.2 * std::min(group.width(), double(r.width()));
        });
        if (same == groups.end()) {
            groups.push_back({});
            same = groups.end() - 1;
        }
        same->add(r, weight);
    }
    QRect rect() const
    {
        WeightedRect mean;
        for (const auto& [classifier, groups] : sizes) {
            const WeightedRect* best = &groups.front();
            for (const WeightedRect& group : groups)
                if (group.strength > best->strength || (group.strength == best->strength && group.width() > best->width()))
                    best = &group;
            mean.add(best->rect(), best->strength);
        }
        return mean.rect();
    }
};

} // namespace

struct ObjectsFinder::Classifier {
    QString finderName;
    QString path;
    const BuiltIn* builtIn = nullptr;
    std::unique_ptr<cv::CascadeClassifier> cascade;

    ~Classifier()
    {
        if (cascade)
            CascadePool::instance().release(path, std::move(cascade));
    }
};

QString ObjectsFinder::defaultCascadeFolder()
{
    return QStringLiteral("/usr/share/opencv4/haarcascades");
}

QStringList ObjectsFinder::builtInClassifiers()
{
    QStringList names;
    for (const BuiltIn& builtIn : kBuiltIns)
        names << QString::fromLatin1(builtIn.name);
    return names;
}

QString ObjectsFinder::cascadeFile(const QString& folder, const QString& builtInName)
{
    const BuiltIn* builtIn = builtInNamed(builtInName);
    return builtIn ? QDir(folder).filePath(QString::fromLatin1(builtIn->file)) : QString();
}

void ObjectsFinder::checkCascades(const QString& folder)
{
    for (const BuiltIn& builtIn : kBuiltIns) {
        const QString path = cascadeFile(folder, QString::fromLatin1(builtIn.name));
        CascadePool::instance().release(path, CascadePool::instance().acquire(path));
    }
}

ObjectsFinder::ObjectsFinder(const QString& cascadeFolder) : m_folder(cascadeFolder) {}

ObjectsFinder::~ObjectsFinder() = default;

void ObjectsFinder::addClassifier(const QString& finderName, const QString& builtInName)
{
    const QString path = cascadeFile(m_folder, builtInName);
    if (path.isEmpty())
        throw RangeError(QStringLiteral("Unknown classifier \"%1\".").arg(builtInName));
    auto classifier = std::make_unique<Classifier>();
    classifier->finderName = finderName;
    classifier->path = path;
    classifier->builtIn = builtInNamed(builtInName);
    classifier->cascade = CascadePool::instance().acquire(path);
    m_classifiers.push_back(std::move(classifier));
    m_found.clear();
    m_last.reset();
}

void ObjectsFinder::removeAllClassifiers()
{
    m_classifiers.clear();
    m_found.clear();
    m_last.reset();
}

void ObjectsFinder::findIn(const Bitmap& picture)
{
    if (m_divisor < 1)
        throw RangeError(QStringLiteral("The search divisor must be at least 1 (it is %1).").arg(m_divisor));
    findIn(picture, int(std::lround(kNominalSide / m_divisor)), 0);
}

// The picture of the last search and its raw hits per classifier, kept while
// smaller objects are left to search.
struct ObjectsFinder::LastSearch {
    cv::Mat gray;
    double backX = 1, backY = 1;
    int largest = 0;
    // Objects narrower than this are left to findSmallerObjects (0: none are).
    int smallest = 0;
    std::vector<std::vector<cv::Rect>> raw;
};

void ObjectsFinder::findIn(const Bitmap& picture, int searchSide, int maxObjectSide, int minObjectSide)
{
    if (!(m_scaleFactor > 1.0))
        throw RangeError(QStringLiteral("The search scale factor must be above 1 (it is %1).").arg(m_scaleFactor));
    m_found.assign(m_classifiers.size(), {});
    m_last.reset();
    if (picture.isEmpty())
        return;
    auto last = std::make_unique<LastSearch>();
    last->gray = grayOf(picture, searchSide);
    last->backX = double(picture.width()) / last->gray.cols;
    last->backY = double(picture.height()) / last->gray.rows;
    last->largest = std::max(0, maxObjectSide);
    last->raw.assign(m_classifiers.size(), {});
    m_last = std::move(last);
    // A window is at least a pixel wide: a minimum of 1 leaves nothing out.
    const int smallest = minObjectSide > 1 ? minObjectSide : 0;
    searchSizes(smallest, m_last->largest);
    m_last->smallest = smallest;
    if (smallest == 0)
        m_last.reset();
}

void ObjectsFinder::findSmallerObjects()
{
    if (!smallerObjectsLeft())
        return;
    const int below = m_last->smallest;
    m_last->smallest = 0;
    searchSizes(0, below - 1);
    m_last.reset();
}

bool ObjectsFinder::smallerObjectsLeft() const
{
    return m_last && m_last->smallest > 0;
}

void ObjectsFinder::searchSizes(int minSide, int maxSide)
{
    LastSearch& last = *m_last;
    // Sizes are bounded by the windows' widths, so that two searches split at
    // one width visit every searched size once, whatever the windows' shape;
    // the given largest size bounds both sides.
    const int tallest = last.largest > 0 ? last.largest : std::numeric_limits<int>::max();
    const cv::Size minSize(minSide, 0);
    const cv::Size maxSize = maxSide > 0 ? cv::Size(maxSide, tallest) : cv::Size();
    // Raw hits of the fine search, grouped as OpenCV groups them, with the
    // neighbours counted per step of the given scale factor: the face search's
    // 1.4 is searched in four steps of 1.088, and its 4 neighbours need more
    // than 16 raw hits.
    const int steps = finerSteps(m_scaleFactor);
    const double step = std::pow(m_scaleFactor, 1.0 / steps);
    const int minHits = std::max(0, m_minNeighbors) * steps;
    auto search = [&](size_t index) {
        std::vector<cv::Rect> rects;
        m_classifiers[index]->cascade->detectMultiScale(last.gray, rects, step, 0, 0, minSize, maxSize);
        std::vector<cv::Rect>& raw = last.raw[index];
        raw.insert(raw.end(), rects.begin(), rects.end());
        rects = raw;
        std::vector<int> hits;
        cv::groupRectangles(rects, hits, minHits, 0.2);
        const BuiltIn& builtIn = *m_classifiers[index]->builtIn;
        std::vector<Detection> found;
        for (size_t i = 0; i < rects.size(); ++i) {
            const cv::Rect& r = rects[i];
            const double top = r.y + builtIn.shiftDown * r.height;
            const double bottom = top + (1 + builtIn.extendDown) * r.height;
            const int x = int(std::lround(r.x * last.backX));
            const int y = int(std::lround(top * last.backY));
            const int right = int(std::lround((r.x + r.width) * last.backX));
            const int bottomRow = int(std::lround(bottom * last.backY));
            found.push_back({QRect(x, y, right - x, bottomRow - y), i < hits.size() ? std::max(hits[i], 1) : 1});
        }
        return found;
    };
    try {
        std::vector<std::future<std::vector<Detection>>> runs;
        for (size_t i = 0; i < m_classifiers.size(); ++i)
            runs.push_back(std::async(std::launch::async, search, i));
        for (size_t i = 0; i < runs.size(); ++i)
            m_found[i] = runs[i].get();
    } catch (const cv::Exception& error) {
        m_found.assign(m_classifiers.size(), {});
        m_last.reset();
        throw Exception(QStringLiteral("The object search failed: %1").arg(QString::fromStdString(error.msg)));
    }
}

int ObjectsFinder::foundCount(const QString& finderName) const
{
    for (size_t i = 0; i < m_classifiers.size() && i < m_found.size(); ++i)
        if (m_classifiers[i]->finderName == finderName)
            return int(m_found[i].size());
    return 0;
}

std::vector<FoundObject> ObjectsFinder::mergeAllRects() const
{
    std::vector<Cluster> clusters;
    for (size_t classifier = 0; classifier < m_found.size(); ++classifier) {
        for (const Detection& detection : m_found[classifier]) {
            auto joined = std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& cluster) {
                return overlapOfSmaller(cluster.all.rect(), detection.rect) >= 0.5;
            });
            if (joined == clusters.end()) {
                clusters.push_back({});
                joined = clusters.end() - 1;
            }
            joined->add(classifier, detection.rect, detection.strength);
        }
    }
    std::stable_sort(clusters.begin(), clusters.end(),
                     [](const Cluster& a, const Cluster& b) { return a.all.strength > b.all.strength; });
    std::vector<FoundObject> merged;
    for (const Cluster& cluster : clusters)
        merged.push_back({cluster.rect(), cluster.all.strength});
    return merged;
}

} // namespace platform
