// Measures the eye, chin and crown detection against annotated photographs:
// runs the product's own load and AutoDetect on every picture listed in a CSV
// file, and on harder copies made from them (turned, further away, dim and
// noisy, heavily compressed, colour cast), and compares the eye points and the
// chin line with the annotation. For the chosen starter rules it also crops
// each photo as the program would and reports the share whose true head (chin
// to crown) and eye line land in the rule's published range, and how far the
// head-top line lies from the true crown in millimetres of each exported photo.
#include "engine/crop/ID.Module.h"
#include "engine/rules/Brisolt.Module.h"
#include "engine/rules/Brisolt.RulesDatabase.h"
#include "platform/imaging/ImageFile.h"
#include "platform/imaging/ImageOps.h"
#include "platform/views/LayerView.h"
#include "tests/support/HarderCopies.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace {

struct Annotation {
    QString file;
    QPointF leftEye, rightEye;
    std::optional<QPointF> chin, crown;
    QString sex = QStringLiteral("?"), origin = QStringLiteral("?");
};

// One CSV file as rows of named cells; nothing when it cannot be read.
std::optional<std::vector<std::map<QString, QString>>> readCsv(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QTextStream in(&file);
    const QStringList header = in.readLine().trimmed().split(QLatin1Char(','));
    std::vector<std::map<QString, QString>> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char(','));
        std::map<QString, QString> row;
        for (int i = 0; i < header.size(); ++i)
            row[header[i].trimmed()] = cells.value(i).trimmed();
        rows.push_back(row);
    }
    return rows;
}

std::optional<QPointF> pointOf(const std::map<QString, QString>& row, const char* x, const char* y)
{
    const auto ix = row.find(QLatin1String(x)), iy = row.find(QLatin1String(y));
    if (ix == row.end() || iy == row.end())
        return std::nullopt;
    bool okx = false, oky = false;
    const QPointF point(ix->second.toDouble(&okx), iy->second.toDouble(&oky));
    return okx && oky ? std::optional<QPointF>(point) : std::nullopt;
}

std::optional<std::vector<Annotation>> readAnnotations(const QDir& folder, const QString& path, QString& error)
{
    const auto eyes = readCsv(path, error);
    if (!eyes)
        return std::nullopt;
    std::vector<Annotation> rows;
    for (const auto& cells : *eyes) {
        Annotation row;
        row.file = cells.count(QStringLiteral("file")) ? cells.at(QStringLiteral("file")) : QString();
        const auto left = pointOf(cells, "left_eye_x", "left_eye_y");
        const auto right = pointOf(cells, "right_eye_x", "right_eye_y");
        if (row.file.isEmpty() || !left || !right) {
            error = QStringLiteral("%1: every row needs file,left_eye_x,left_eye_y,right_eye_x,right_eye_y").arg(path);
            return std::nullopt;
        }
        row.leftEye = *left;
        row.rightEye = *right;
        row.chin = pointOf(cells, "chin_x", "chin_y");
        rows.push_back(row);
    }
    // Optional companions: crowns and the people's sex and origin.
    QString ignored;
    if (const auto crowns = readCsv(folder.filePath(QStringLiteral("crowns.csv")), ignored))
        for (const auto& cells : *crowns)
            for (Annotation& row : rows)
                if (cells.count(QStringLiteral("file")) && cells.at(QStringLiteral("file")) == row.file)
                    row.crown = pointOf(cells, "crown_x", "crown_y");
    if (const auto people = readCsv(folder.filePath(QStringLiteral("people.csv")), ignored))
        for (auto cells : *people)
            for (Annotation& row : rows)
                if (cells[QStringLiteral("file")] == row.file) {
                    row.sex = cells[QStringLiteral("sex")];
                    row.origin = cells[QStringLiteral("origin")];
                }
    return rows;
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// A starter rule and its published ranges in the rule's unit.
struct RuleCheck {
    QString key;
    int id = 0;
    double headFrom = 0, headTo = 0;
    double eyesFrom = 0, eyesTo = 0; // both 0 when the rule sets no eye band
    double millimetres = 1;          // per unit of the rule
    TIDInformation rule;
};

const RuleCheck kRuleChecks[] = {
    {QStringLiteral("de"), 1, 32, 36, 0, 0, 1, {}},
    {QStringLiteral("uk"), 8, 29, 34, 0, 0, 1, {}},
    {QStringLiteral("us"), 9, 1, 1.375, 1.125, 1.375, 25.4, {}},
};

// A guide line's signed distances from the true point (positive below it): in
// eye distances, and in millimetres of each rule's photo.
struct LineErrors {
    std::vector<double> eyeDistances;
    std::map<QString, std::vector<double>> millimetres;
};

// Counts per group ("all", "sex:female", "origin:white", "set:london", ...),
// and how far the head-top line lies from the true crown and the chin line
// from the true chin.
struct Tally {
    int pictures = 0, detected = 0, eyes = 0, chins = 0, chinsAnnotated = 0;
    std::map<QString, int> cropped, headIn, bothIn;
    LineErrors crown, chin;
};

// The value below which the given share of the sizes (absolute values) lies.
double quantileOfSize(std::vector<double> values, double share)
{
    if (values.empty())
        return NAN;
    for (double& value : values)
        value = std::abs(value);
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const size_t below = size_t(std::floor(at));
    const size_t above = std::min(values.size() - 1, below + 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

// The median of the signed values: where the line lies on the whole, above
// (negative) or below the crown, which sizes alone do not tell.
double signedMedian(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

double shareWithin(const std::vector<double>& values, double limit)
{
    if (values.empty())
        return NAN;
    return 100.0 * double(std::count_if(values.begin(), values.end(), [&](double v) { return std::abs(v) <= limit; })) /
           double(values.size());
}

// Where the signed millimetres lie: how many photos in each band, negative
// (the line above the true point) to positive.
void printSignedBands(const std::vector<double>& millimetres)
{
    static const double kBandEdges[] = {-2, -1.2, -0.5, 0, 0.5, 1.2, 2};
    std::vector<int> counts(std::size(kBandEdges) + 1, 0);
    for (double mm : millimetres)
        ++counts[size_t(std::upper_bound(std::begin(kBandEdges), std::end(kBandEdges), mm) - std::begin(kBandEdges))];
    std::printf("  <%g: %d", kBandEdges[0], counts[0]);
    for (size_t i = 1; i < std::size(kBandEdges); ++i)
        std::printf(", %g..%g: %d", kBandEdges[i - 1], kBandEdges[i], counts[i]);
    std::printf(", >=%g: %d\n", kBandEdges[std::size(kBandEdges) - 1], counts.back());
}

void printLineErrors(const char* title, const std::map<QString, Tally>& tallies, const std::vector<RuleCheck>& checks,
                     LineErrors Tally::*line)
{
    std::printf("\n%s (signed median in eye distances, positive below it; sizes: median, 90th percentile, largest;"
                " share within 0.5 and 1.2 mm)\n", title);
    std::printf("%-20s %5s %7s %20s", "group", "n", "signed", "eye distances");
    for (const RuleCheck& check : checks)
        std::printf(" %32s", qPrintable(check.key + QStringLiteral(" mm")));
    std::printf("\n");
    for (const auto& [group, t] : tallies) {
        const std::vector<double>& iod = (t.*line).eyeDistances;
        std::printf("%-20s %5zu %+7.3f %6.3f %6.3f %6.3f", qPrintable(group), iod.size(), signedMedian(iod), quantileOfSize(iod, 0.5),
                    quantileOfSize(iod, 0.9), quantileOfSize(iod, 1));
        for (const RuleCheck& check : checks) {
            const auto found = (t.*line).millimetres.find(check.key);
            const std::vector<double> mm = found == (t.*line).millimetres.end() ? std::vector<double>() : found->second;
            std::printf(" %5.2f %5.2f %5.2f %6.1f%% %6.1f%%", quantileOfSize(mm, 0.5), quantileOfSize(mm, 0.9),
                        quantileOfSize(mm, 1), shareWithin(mm, 0.5), shareWithin(mm, 1.2));
        }
        std::printf("\n");
    }
    const auto all = tallies.find(QStringLiteral("all"));
    if (all == tallies.end())
        return;
    for (const RuleCheck& check : checks) {
        const auto found = (all->second.*line).millimetres.find(check.key);
        if (found == (all->second.*line).millimetres.end())
            continue;
        std::printf("all photos, %s mm:", qPrintable(check.key));
        printSignedBands(found->second);
    }
}

// The set a photo comes from, so that a method can be checked on each set
// apart: its folder (canada/003f.jpg: canada), or for a photo at the top its
// name up to the last underscore (london_001.jpg: london), or its whole name.
QString photoSet(const QString& file)
{
    const int slash = file.indexOf(QLatin1Char('/'));
    if (slash > 0)
        return file.left(slash);
    const int underscore = file.lastIndexOf(QLatin1Char('_'));
    return underscore > 0 ? file.left(underscore) : file;
}

void add(std::map<QString, Tally>& tallies, const Annotation& row, const std::function<void(Tally&)>& change)
{
    for (const QString& group : {QStringLiteral("all"), QStringLiteral("sex:") + row.sex,
                                 QStringLiteral("origin:") + row.origin, QStringLiteral("set:") + photoSet(row.file)})
        change(tallies[group]);
}

// Where a point of the picture is shown once the detection has levelled it.
QPointF shownPoint(const TIDModule& module, const QPointF& picturePoint)
{
    const platform::Layer& layer = module.Layers().layer(TIDModule::kPictureLayer);
    const QPointF centre(layer.rotateCenterX * layer.bitmap.width(), layer.rotateCenterY * layer.bitmap.height());
    return platform::TurnedPoint(picturePoint, centre, layer.rotate);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the program's picture loading and automatic detection on every picture listed in an annotation CSV,\n"
        "and on harder copies of them, and compares the found eyes and chin line with the annotated ones.\n\n"
        "CSV header: file,left_eye_x,left_eye_y,right_eye_x,right_eye_y[,chin_x,chin_y]\n"
        "(pixels of the original picture, origin top-left; left_eye is the eye on the picture's left).\n"
        "Beside it, crowns.csv (file,crown_x,crown_y) and people.csv (file,age,sex,origin) are read when present.\n"
        "Every figure is given for all pictures, by sex, by origin and by set (the picture's folder, or for one\n"
        "at the top its name up to the last underscore), so that each set can be checked apart.\n"
        "An eye counts as right when within 0.10 of the annotated inter-ocular distance of its pupil;\n"
        "the chin line when within 0.25 of that distance of the annotated chin's height (as shown, levelled).\n"
        "For each rule (de, uk, us: the starter rules of Germany, the United Kingdom and the United States)\n"
        "the photo is cropped as exported and the share whose true chin-to-crown height, and eye line where\n"
        "the rule has one, lies in the rule's published range is reported.\n"
        "Exit status: 0 when every picture was processed, 1 on a usage or file error."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder of the pictures."));
    parser.addPositionalArgument(QStringLiteral("csv"), QStringLiteral("Annotation file (default: folder/eyes.csv)."));
    const QCommandLineOption sizeOption(QStringList{QStringLiteral("s"), QStringLiteral("size")},
                                        QStringLiteral("Working sizes, comma-separated (default 1080)."),
                                        QStringLiteral("pixels"), QStringLiteral("1080"));
    const QCommandLineOption variantOption(
        QStringList{QStringLiteral("v"), QStringLiteral("variants")},
        QStringLiteral("Copies to run, comma-separated, or \"all\": as-taken, turn+8, turn-8, turn+15, turn-15, turn+20, "
                       "turn-20, further, dim+noise, jpeg-q12, warm-cast (default as-taken)."),
        QStringLiteral("names"), QStringLiteral("as-taken"));
    const QCommandLineOption ruleOption(QStringList{QStringLiteral("r"), QStringLiteral("rules")},
                                        QStringLiteral("Starter rules for the crown share, comma-separated: de, uk, us "
                                                       "(default all three; \"none\" for none)."),
                                        QStringLiteral("keys"), QStringLiteral("de,uk,us"));
    const QCommandLineOption listOption(QStringList{QStringLiteral("l"), QStringLiteral("list")},
                                        QStringLiteral("Print a line per picture."));
    const QCommandLineOption cascadeOption(QStringList{QStringLiteral("c"), QStringLiteral("cascades")},
                                           QStringLiteral("Folder of the Haar cascade files."), QStringLiteral("folder"),
                                           platform::ObjectsFinder::defaultCascadeFolder());
    parser.addOptions({sizeOption, variantOption, ruleOption, listOption, cascadeOption});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: EvalDetection [--size N,...] [--variants ...] [--rules ...] folder [csv]; see --help\n");
        return 1;
    }
    const QDir folder(args[0]);
    const QString csvPath = args.size() > 1 ? args[1] : folder.filePath(QStringLiteral("eyes.csv"));
    std::vector<int> sizes;
    for (const QString& text : parser.value(sizeOption).split(QLatin1Char(','))) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "the working sizes must be positive numbers\n");
            return 1;
        }
        sizes.push_back(size);
    }
    std::vector<testsupport::Hardship> variants;
    const QStringList wanted = parser.value(variantOption).split(QLatin1Char(','));
    for (const testsupport::Hardship& variant : testsupport::allHardships())
        if (wanted.contains(QStringLiteral("all")) || wanted.contains(QLatin1String(variant.name)))
            variants.push_back(variant);
    if (variants.empty()) {
        std::fprintf(stderr, "no known variant among \"%s\"\n", qPrintable(parser.value(variantOption)));
        return 1;
    }
    QString error;
    const auto rows = readAnnotations(folder, csvPath, error);
    if (!rows) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    std::vector<RuleCheck> checks;
    if (!InstallDefaultRulesDatabase()) {
        std::fprintf(stderr, "the starter rules could not be installed\n");
        return 1;
    }
    {
        TBrisoltModule rules;
        const QStringList keys = parser.value(ruleOption).split(QLatin1Char(','));
        for (RuleCheck check : kRuleChecks)
            if (keys.contains(check.key) && rules.LoadIDInfo(check.id, check.rule))
                checks.push_back(check);
    }

    platform::LayerView view;
    view.resize(800, 800);
    TIDModule module;
    module.SetImageEnVect(&view);
    module.SetCascadeFolder(parser.value(cascadeOption));
    QTemporaryDir work;
    const bool list = parser.isSet(listOption);

    for (const testsupport::Hardship& variant : variants) {
        const QString variantName = QString::fromLatin1(variant.name);
        // The copies are made once and loaded at every working size.
        std::vector<QString> paths;
        std::vector<Annotation> mapped;
        for (const Annotation& row : *rows) {
            const QImage original = platform::LoadPicture(folder.filePath(row.file));
            const testsupport::HarderCopy copy = testsupport::harderCopy(original, variant, distance(row.leftEye, row.rightEye));
            const QTransform& map = copy.map;
            const QString path = work.filePath(QStringLiteral("%1-%2.jpg").arg(variantName, QString(row.file).replace('/', '_')));
            copy.image.save(path, "JPEG", 95);
            paths.push_back(path);
            Annotation moved = row;
            moved.leftEye = map.map(row.leftEye);
            moved.rightEye = map.map(row.rightEye);
            if (row.chin)
                moved.chin = map.map(*row.chin);
            if (row.crown)
                moved.crown = map.map(*row.crown);
            if (moved.leftEye.x() > moved.rightEye.x())
                std::swap(moved.leftEye, moved.rightEye);
            mapped.push_back(moved);
        }
        for (int workingSize : sizes) {
            std::map<QString, Tally> tallies;
            for (size_t i = 0; i < mapped.size(); ++i) {
                const Annotation& row = mapped[i];
                module.SetImagePixelMaxSize(workingSize);
                ApplyCropViewSettings(module);
                module.ResetImageEnVect();
                QString outcome = QStringLiteral("ok");
                double scale = 1;
                try {
                    module.LoadImageIDFromFile(paths[i]);
                    scale = double(module.OriginalImage().width()) / platform::ReadPictureSize(paths[i]).width();
                    module.CheckIEVisionDLL();
                    module.AutoDetect();
                } catch (const EEyesDiffersFromTwo&) {
                    outcome = QStringLiteral("no-eyes");
                } catch (const EFaceNotDetected&) {
                    outcome = QStringLiteral("no-face");
                } catch (const ETooMuchFaces&) {
                    outcome = QStringLiteral("2+faces");
                } catch (const platform::Exception& e) {
                    outcome = QStringLiteral("error");
                    std::fprintf(stderr, "%s: %s\n", qPrintable(row.file), e.what());
                }
                add(tallies, row, [&](Tally& t) {
                    ++t.pictures;
                    t.chinsAnnotated += row.chin.has_value();
                });
                if (outcome != QLatin1String("ok")) {
                    if (list)
                        std::printf("%-10s %5d %-20s %s\n", qPrintable(variantName), workingSize, qPrintable(row.file),
                                    qPrintable(outcome));
                    continue;
                }
                add(tallies, row, [](Tally& t) { ++t.detected; });
                const double iod = distance(row.leftEye, row.rightEye) * scale;
                const QPointF left = row.leftEye * scale, right = row.rightEye * scale;
                const QPointF e1 = module.Eye1, e2 = module.Eye2;
                const QPointF& first = e1.x() <= e2.x() ? e1 : e2;
                const QPointF& second = e1.x() <= e2.x() ? e2 : e1;
                const double d1 = distance(first, left) / iod, d2 = distance(second, right) / iod;
                if (d1 <= 0.10 && d2 <= 0.10)
                    add(tallies, row, [](Tally& t) { ++t.eyes; });
                double dc = NAN;
                if (row.chin) {
                    // Signed: positive when the chin line lies below the annotated chin, as shown.
                    dc = (module.HeadBottomGL.PosY - shownPoint(module, *row.chin * scale).y()) / iod;
                    add(tallies, row, [&](Tally& t) {
                        t.chins += std::abs(dc) <= 0.25;
                        t.chin.eyeDistances.push_back(dc);
                    });
                }
                QString ruleText;
                if (row.crown) {
                    const double crownOff = (module.HeadTopGL.PosY - shownPoint(module, *row.crown * scale).y()) / iod;
                    ruleText += QString::asprintf(" crown %+.3f", crownOff);
                    add(tallies, row, [&](Tally& t) { t.crown.eyeDistances.push_back(crownOff); });
                }
                if (row.chin && row.crown)
                    for (const RuleCheck& check : checks) {
                        module.SetIDInformation(check.rule);
                        module.UpdateMask();
                        const double unit = module.PixelPerSingleMU();
                        if (!(unit > 0))
                            continue;
                        const double chinY = shownPoint(module, *row.chin * scale).y();
                        const double crownY = shownPoint(module, *row.crown * scale).y();
                        const double eyesY = shownPoint(module, (left + right) / 2).y();
                        const double head = (chinY - crownY) / unit;
                        const QRect crop = module.LastMaskRect();
                        const double eyes = (crop.top() + crop.height() - eyesY) / unit;
                        const bool headIn = head >= check.headFrom && head <= check.headTo;
                        const bool eyesIn = check.eyesTo <= 0 || (eyes >= check.eyesFrom && eyes <= check.eyesTo);
                        const double crownMm = (module.HeadTopGL.PosY - crownY) / unit * check.millimetres;
                        const double chinMm = (module.HeadBottomGL.PosY - chinY) / unit * check.millimetres;
                        add(tallies, row, [&](Tally& t) {
                            t.crown.millimetres[check.key].push_back(crownMm);
                            t.chin.millimetres[check.key].push_back(chinMm);
                            ++t.cropped[check.key];
                            t.headIn[check.key] += headIn;
                            t.bothIn[check.key] += headIn && eyesIn;
                        });
                        ruleText += QString::asprintf(" %s head %.3f%s crown %+.2fmm chin %+.2fmm", qPrintable(check.key),
                                                      head, headIn ? "" : "!", crownMm, chinMm);
                        if (check.eyesTo > 0)
                            ruleText += QString::asprintf(" eyes %.3f%s", eyes, eyesIn ? "" : "!");
                    }
                if (list)
                    std::printf("%-10s %5d %-20s ok eyes %.3f %.3f chin %+.3f%s\n", qPrintable(variantName), workingSize,
                                qPrintable(row.file), d1, d2, dc, qPrintable(ruleText));
            }
            auto percent = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
            std::printf("\n== %s at working size %d\n", qPrintable(variantName), workingSize);
            std::printf("%-20s %5s %9s %9s %9s", "group", "n", "found %", "eyes %", "chin %");
            for (const RuleCheck& check : checks)
                std::printf(" %8s %8s", qPrintable(check.key + QStringLiteral(" hd%")),
                            check.eyesTo > 0 ? qPrintable(check.key + QStringLiteral(" +ey%")) : "");
            std::printf("\n");
            for (auto& [group, t] : tallies) {
                std::printf("%-20s %5d %9.1f %9.1f %9.1f", qPrintable(group), t.pictures, percent(t.detected, t.pictures),
                            percent(t.eyes, t.pictures), percent(t.chins, t.chinsAnnotated));
                for (const RuleCheck& check : checks) {
                    const int cropped = t.cropped[check.key];
                    std::printf(" %8.1f", percent(t.headIn[check.key], cropped));
                    if (check.eyesTo > 0)
                        std::printf(" %8.1f", percent(t.bothIn[check.key], cropped));
                    else
                        std::printf(" %8s", "");
                }
                std::printf("\n");
            }
            printLineErrors("head-top line from the true crown", tallies, checks, &Tally::crown);
            printLineErrors("chin line from the true chin", tallies, checks, &Tally::chin);
            std::fflush(stdout);
        }
    }
    return 0;
}
