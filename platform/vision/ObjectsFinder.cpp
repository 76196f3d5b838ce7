#include "platform/vision/ObjectsFinder.h"

#include "platform/imaging/Bitmap.h"
#include "platform/Exception.h"
#include "platform/vision/VisionModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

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
// The pool is never destroyed: its cascades belong to the vision module, whose
// libraries may have ended before the program's own statics are destroyed.
class CascadePool {
public:
    static CascadePool& instance()
    {
        static CascadePool* const pool = new CascadePool;
        return *pool;
    }

    std::unique_ptr<LoadedCascade> acquire(const QString& path)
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

    void release(const QString& path, std::unique_ptr<LoadedCascade> cascade)
    {
        std::lock_guard lock(m_mutex);
        m_idle[path].push_back(std::move(cascade));
    }

private:
    static std::unique_ptr<LoadedCascade> load(const QString& path)
    {
        if (!QFileInfo(path).isFile())
            throw IOError(QCoreApplication::translate("ObjectsFinder", "The cascade file \"%1\" does not exist.")
                              .arg(QDir::toNativeSeparators(path)));
        auto cascade = TheVisionModule().loadCascade(QFile::encodeName(path).toStdString());
        if (!cascade)
            throw IOError(QCoreApplication::translate("ObjectsFinder", "The cascade file \"%1\" could not be loaded.")
                              .arg(QDir::toNativeSeparators(path)));
        return cascade;
    }

    std::mutex m_mutex;
    std::map<QString, std::vector<std::unique_ptr<LoadedCascade>>> m_idle;
};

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

// Instances of each cascade a search uses side by side: the searches of the
// crop view run three cascades at once, so about a third of the cores each,
// and no more than two: each instance holds the cascade's data and buffers
// of its own for the whole program, and a third one gains little time for
// the memory it costs.
int instancesPerCascade()
{
    return std::clamp((QThread::idealThreadCount() + 2) / 3, 1, 2);
}

} // namespace

struct ObjectsFinder::Classifier {
    QString finderName;
    QString path;
    const BuiltIn* builtIn = nullptr;
    std::vector<std::unique_ptr<LoadedCascade>> instances;

    // Given back last first, so that the next finder gets them in the same
    // order: the first instance searches the smallest sizes (the largest
    // shrunk pictures), and only it keeps buffers of that size.
    ~Classifier()
    {
        for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance)
            CascadePool::instance().release(path, std::move(*instance));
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
        throw RangeError(QCoreApplication::translate("ObjectsFinder", "Unknown classifier \"%1\".").arg(builtInName));
    auto classifier = std::make_unique<Classifier>();
    classifier->finderName = finderName;
    classifier->path = path;
    classifier->builtIn = builtInNamed(builtInName);
    for (int i = instancesPerCascade(); i > 0; --i)
        classifier->instances.push_back(CascadePool::instance().acquire(path));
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
        throw RangeError(
            QCoreApplication::translate("ObjectsFinder", "The search divisor must be at least 1 (it is %1).")
                .arg(m_divisor));
    findIn(picture, int(std::lround(kNominalSide / m_divisor)), 0);
}

// The picture's size and the module's kept search, while smaller objects
// are left to search.
struct ObjectsFinder::LastSearch {
    QSize picture;
    std::unique_ptr<KeptSearch> kept;
};

void ObjectsFinder::findIn(const Bitmap& picture, int searchSide, int maxObjectSide, int minObjectSide)
{
    if (!(m_scaleFactor > 1.0))
        throw RangeError(QCoreApplication::translate("ObjectsFinder",
                                                     "The search scale factor must be above 1 (it is %1).")
                             .arg(m_scaleFactor));
    m_found.assign(m_classifiers.size(), {});
    m_last.reset();
    if (picture.isEmpty())
        return;
    CascadeSearchResult result = TheVisionModule().search(picture.rgb(), searchSide, cascades(), fineStep(), minHits(),
                                                          maxObjectSide, minObjectSide);
    takeFound(result, picture.size());
    if (result.kept) {
        m_last = std::make_unique<LastSearch>();
        m_last->picture = picture.size();
        m_last->kept = std::move(result.kept);
    }
}

void ObjectsFinder::findSmallerObjects()
{
    if (!smallerObjectsLeft())
        return;
    const std::unique_ptr<LastSearch> last = std::move(m_last);
    const CascadeSearchResult result = TheVisionModule().searchSmaller(*last->kept, cascades(), fineStep(), minHits());
    m_found.assign(m_classifiers.size(), {});
    takeFound(result, last->picture);
}

bool ObjectsFinder::smallerObjectsLeft() const
{
    return m_last && m_last->kept;
}

std::vector<CascadeInstances> ObjectsFinder::cascades() const
{
    std::vector<CascadeInstances> loaded;
    for (const auto& classifier : m_classifiers) {
        CascadeInstances instances;
        for (const auto& instance : classifier->instances)
            instances.push_back(instance.get());
        loaded.push_back(instances);
    }
    return loaded;
}

// Raw hits of the fine search, grouped as OpenCV groups them, with the
// neighbours counted per step of the given scale factor: the face search's
// 1.4 is searched in four steps of 1.088, and its 4 neighbours need more
// than 16 raw hits.
double ObjectsFinder::fineStep() const
{
    return std::pow(m_scaleFactor, 1.0 / finerSteps(m_scaleFactor));
}

int ObjectsFinder::minHits() const
{
    return std::max(0, m_minNeighbors) * finerSteps(m_scaleFactor);
}

void ObjectsFinder::takeFound(const CascadeSearchResult& result, const QSize& picture)
{
    if (!result.error.empty())
        throw Exception(QCoreApplication::translate("ObjectsFinder", "The object search failed: %1")
                            .arg(QString::fromStdString(result.error)));
    const double backX = double(picture.width()) / result.searched.width();
    const double backY = double(picture.height()) / result.searched.height();
    for (size_t index = 0; index < m_classifiers.size() && index < result.found.size(); ++index) {
        const BuiltIn& builtIn = *m_classifiers[index]->builtIn;
        for (const CascadeHit& hit : result.found[index]) {
            const QRect& r = hit.rect;
            const double top = r.y() + builtIn.shiftDown * r.height();
            const double bottom = top + (1 + builtIn.extendDown) * r.height();
            const int x = int(std::lround(r.x() * backX));
            const int y = int(std::lround(top * backY));
            const int right = int(std::lround((r.x() + r.width()) * backX));
            const int bottomRow = int(std::lround(bottom * backY));
            m_found[index].push_back({QRect(x, y, right - x, bottomRow - y), std::max(hit.hits, 1)});
        }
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
