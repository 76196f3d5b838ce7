#include "platform/ObjectsFinder.h"

#include "platform/Bitmap.h"
#include "platform/Exception.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace platform {

namespace {

struct BuiltIn {
    const char* name;
    const char* file;
};

constexpr BuiltIn kBuiltIns[] = {
    {":EYETREEEYEGLASSES", "haarcascade_eye_tree_eyeglasses.xml"},
    {":LEFTEYE2SPLITS", "haarcascade_lefteye_2splits.xml"},
    {":RIGHTEYE2SPLITS", "haarcascade_righteye_2splits.xml"},
    {":FRONTALFACEALT2", "haarcascade_frontalface_alt2.xml"},
    {":FRONTALFACEALT", "haarcascade_frontalface_alt.xml"},
    {":FRONTALFACEALTTREE", "haarcascade_frontalface_alt_tree.xml"},
};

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

cv::Mat grayOf(const Bitmap& picture, int divisor, bool equalize)
{
    const QImage& rgb = picture.rgb();
    const cv::Mat view(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    cv::Mat gray;
    cv::cvtColor(view, gray, cv::COLOR_RGB2GRAY);
    if (divisor > 1) {
        const cv::Size small(std::max(1, (gray.cols + divisor / 2) / divisor), std::max(1, (gray.rows + divisor / 2) / divisor));
        cv::Mat shrunk;
        cv::resize(gray, shrunk, small, 0, 0, cv::INTER_AREA);
        gray = shrunk;
    }
    if (equalize)
        cv::equalizeHist(gray, gray);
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
    for (const BuiltIn& builtIn : kBuiltIns)
        if (builtInName == QLatin1String(builtIn.name))
            return QDir(folder).filePath(QString::fromLatin1(builtIn.file));
    return {};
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
    classifier->cascade = CascadePool::instance().acquire(path);
    m_classifiers.push_back(std::move(classifier));
    m_found.clear();
}

void ObjectsFinder::removeAllClassifiers()
{
    m_classifiers.clear();
    m_found.clear();
}

void ObjectsFinder::findIn(const Bitmap& picture)
{
    if (m_divisor < 1)
        throw RangeError(QStringLiteral("The search divisor must be at least 1 (it is %1).").arg(m_divisor));
    if (!(m_scaleFactor > 1.0))
        throw RangeError(QStringLiteral("The search scale factor must be above 1 (it is %1).").arg(m_scaleFactor));
    m_found.assign(m_classifiers.size(), {});
    if (picture.isEmpty())
        return;
    const cv::Mat gray = grayOf(picture, m_divisor, m_equalize);
    const double backX = double(picture.width()) / gray.cols;
    const double backY = double(picture.height()) / gray.rows;
    const int minNeighbors = std::max(0, m_minNeighbors);
    auto search = [&](size_t index) {
        std::vector<cv::Rect> rects;
        std::vector<int> hits;
        m_classifiers[index]->cascade->detectMultiScale(gray, rects, hits, m_scaleFactor, minNeighbors);
        std::vector<Detection> found;
        for (size_t i = 0; i < rects.size(); ++i) {
            const cv::Rect& r = rects[i];
            const int x = int(std::lround(r.x * backX));
            const int y = int(std::lround(r.y * backY));
            const int right = int(std::lround((r.x + r.width) * backX));
            const int bottom = int(std::lround((r.y + r.height) * backY));
            found.push_back({QRect(x, y, right - x, bottom - y), i < hits.size() ? hits[i] : 1});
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
