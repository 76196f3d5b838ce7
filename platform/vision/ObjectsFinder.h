#pragma once
// Finds objects (eyes, faces) in a picture with Haar cascade classifiers.
//
// Classifiers are added under a finder name; each is one of six built-in names
// mapped to the cascade files of the same name in the cascade folder:
//   ":EYETREEEYEGLASSES"   haarcascade_eye_tree_eyeglasses.xml
//   ":LEFTEYE2SPLITS"      haarcascade_lefteye_2splits.xml
//   ":RIGHTEYE2SPLITS"     haarcascade_righteye_2splits.xml
//   ":FRONTALFACEALT2"     haarcascade_frontalface_alt2.xml
//   ":FRONTALFACEALT"      haarcascade_frontalface_alt.xml
//   ":FRONTALFACEALTTREE"  haarcascade_frontalface_alt_tree.xml
//
// Search parameters, as this finder defines them:
// - divisor: the shrink of a nominal picture 1080 pixels on its longer side.
//   Every picture is searched at 1080 / divisor pixels on its longer side (a
//   smaller one at its own size), so the search, and with it the result, does
//   not depend on the size the picture was loaded at; rectangles are reported
//   in the picture's pixels.
// - scale factor: the coarsest step between searched object sizes; the search
//   divides each such step into equal finer steps of at most 1.1.
// - minimum neighbours: counted per step of the scale factor; a detection needs
//   more than that many raw hits for each finer step the factor was divided into.
// Rectangles mean the object's extent, whatever the patches a cascade was
// trained on: an eye rectangle is centred on the pupil, a face rectangle runs
// from the brows down to the chin.
//
// Merged list: detections of all classifiers whose rectangles overlap by at
// least half of the smaller one are joined into one object. The strength of a
// detection is the number of raw hits it was grouped from; an object's strength
// is the sum over its detections. Within an object each classifier contributes
// only its detections of the size that gathered most hits (a cascade often
// fires at two neighbouring sizes), and the object's rectangle is the average
// of the contributions weighted by their strength. The list is ordered by
// strength, strongest first, so that a stray hit in the background does not
// come before the real eyes; equal strengths keep the order of the classifiers
// as they were added, then the order of the detections.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform {

class Bitmap;
class LoadedCascade;
struct CascadeSearchResult;

// A merged rectangle (picture pixels) and the raw hits it gathers.
struct FoundObject {
    QRect rect;
    int strength = 0;
};

class ObjectsFinder {
public:
    // Debian's folder of the stock cascades.
    static QString defaultCascadeFolder();
    // The built-in classifier names in the order above.
    static QStringList builtInClassifiers();
    // Path of the cascade file of a built-in name in folder; empty for an unknown name.
    static QString cascadeFile(const QString& folder, const QString& builtInName);
    // Loads every built-in classifier of folder (kept for the process). Raises
    // IOError naming the first file that is missing or does not load.
    static void checkCascades(const QString& folder);

    explicit ObjectsFinder(const QString& cascadeFolder = defaultCascadeFolder());
    ~ObjectsFinder();
    ObjectsFinder(const ObjectsFinder&) = delete;
    ObjectsFinder& operator=(const ObjectsFinder&) = delete;

    QString cascadeFolder() const { return m_folder; }
    void setDivisor(int divisor) { m_divisor = divisor; }
    int divisor() const { return m_divisor; }
    void setHaarMinNeighbors(int count) { m_minNeighbors = count; }
    void setHaarScaleFactor(double factor) { m_scaleFactor = factor; }

    // Raises IOError when the cascade cannot be loaded, RangeError for an unknown name.
    void addClassifier(const QString& finderName, const QString& builtInName);
    void removeAllClassifiers();

    // Runs every added classifier over the picture (the classifiers in
    // parallel, each on a few threads where the machine has the cores). The
    // result is the same however the work was spread.
    // Raises RangeError for a divisor below 1 or a scale factor not above 1.
    void findIn(const Bitmap& picture);
    // The same search at a size chosen by the caller: the picture is searched
    // at searchSide pixels on its longer side (a smaller one at its own size),
    // and, when maxObjectSide is above 0, only for objects at most that many
    // search pixels wide, when minObjectSide is above 0 only for those at
    // least that wide. The divisor is not used.
    void findIn(const Bitmap& picture, int searchSide, int maxObjectSide, int minObjectSide = 0);
    // Carries the last search on to the objects narrower than its minObjectSide:
    // their hits and the last search's are grouped together, so that the result
    // is the one a single search without that minimum gives. Nothing is done
    // when the last search had no minimum or nothing was searched.
    void findSmallerObjects();
    // Whether the last search left smaller objects to findSmallerObjects.
    bool smallerObjectsLeft() const;
    // Rectangles the named classifier found in the last search (0 for an unknown name).
    int foundCount(const QString& finderName) const;
    // The detections of the last search merged as described above.
    std::vector<FoundObject> mergeAllRects() const;

private:
    struct Classifier;
    struct Detection {
        QRect rect;
        int strength = 0;
    };
    struct LastSearch;

    // The search's detections in the picture's pixels, or its failure raised.
    void takeFound(const CascadeSearchResult& result, const QSize& picture);
    // The loaded cascades in the order added.
    std::vector<std::vector<LoadedCascade*>> cascades() const;
    // The fine step between searched sizes and the raw hits a detection needs.
    double fineStep() const;
    int minHits() const;

    QString m_folder;
    int m_divisor = 1;
    int m_minNeighbors = 3;
    double m_scaleFactor = 1.1;
    std::vector<std::unique_ptr<Classifier>> m_classifiers;
    // Per classifier, in the order added.
    std::vector<std::vector<Detection>> m_found;
    std::unique_ptr<LastSearch> m_last;
};

} // namespace platform
