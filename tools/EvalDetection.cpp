// Measures the eye and chin detection against annotated photographs: runs the
// product's own load and AutoDetect on every picture listed in a CSV file and
// compares the eye points and the chin line with the annotation.
#include "engine/crop/ID.Module.h"
#include "platform/imaging/ImageFile.h"
#include "platform/views/LayerView.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct Annotation {
    QString file;
    QPointF leftEye, rightEye;
    std::optional<QPointF> chin;
};

std::optional<std::vector<Annotation>> readAnnotations(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QTextStream in(&file);
    const QStringList header = in.readLine().trimmed().split(QLatin1Char(','));
    auto column = [&](const char* name) { return header.indexOf(QLatin1String(name)); };
    const int fileCol = column("file"), lx = column("left_eye_x"), ly = column("left_eye_y"),
              rx = column("right_eye_x"), ry = column("right_eye_y"), cx = column("chin_x"), cy = column("chin_y");
    if (fileCol < 0 || lx < 0 || ly < 0 || rx < 0 || ry < 0) {
        error = QStringLiteral("%1: the header needs file,left_eye_x,left_eye_y,right_eye_x,right_eye_y").arg(path);
        return std::nullopt;
    }
    std::vector<Annotation> rows;
    int lineNumber = 1;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char(','));
        auto number = [&](int index, bool& ok) { return index < cells.size() ? cells[index].toDouble(&ok) : (ok = false, 0.0); };
        bool ok1, ok2, ok3, ok4;
        Annotation row;
        row.file = cells.value(fileCol).trimmed();
        row.leftEye = QPointF(number(lx, ok1), number(ly, ok2));
        row.rightEye = QPointF(number(rx, ok3), number(ry, ok4));
        if (!(ok1 && ok2 && ok3 && ok4) || row.file.isEmpty()) {
            error = QStringLiteral("%1:%2: bad row").arg(path).arg(lineNumber);
            return std::nullopt;
        }
        if (cx >= 0 && cy >= 0) {
            bool okx, oky;
            const QPointF chin(number(cx, okx), number(cy, oky));
            if (okx && oky)
                row.chin = chin;
        }
        rows.push_back(row);
    }
    return rows;
}

void setDetectionParameters(TIDModule& module, int workingSize)
{
    // The values the crop view gives before every load.
    module.SetImagePixelMaxSize(workingSize);
    ApplyCropViewSettings(module);
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs the program's picture loading and automatic detection on every picture listed in an annotation CSV\n"
        "and compares the found eyes and chin line with the annotated ones.\n\n"
        "CSV header: file,left_eye_x,left_eye_y,right_eye_x,right_eye_y[,chin_x,chin_y]\n"
        "(pixels of the original picture, origin top-left; left_eye is the eye on the picture's left).\n"
        "An eye counts as right when within 0.10 of the annotated inter-ocular distance of its pupil;\n"
        "the chin line when within 0.25 of that distance of the annotated chin's height.\n"
        "Exit status: 0 when every picture was processed, 1 on a usage or file error."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Folder of the pictures."));
    parser.addPositionalArgument(QStringLiteral("csv"), QStringLiteral("Annotation file (default: folder/eyes.csv)."));
    const QCommandLineOption sizeOption(QStringList{QStringLiteral("s"), QStringLiteral("size")},
                                        QStringLiteral("Working size: side of the square the picture is scaled into (default 1080)."),
                                        QStringLiteral("pixels"), QStringLiteral("1080"));
    const QCommandLineOption cascadeOption(QStringList{QStringLiteral("c"), QStringLiteral("cascades")},
                                           QStringLiteral("Folder of the Haar cascade files."), QStringLiteral("folder"),
                                           platform::ObjectsFinder::defaultCascadeFolder());
    parser.addOption(sizeOption);
    parser.addOption(cascadeOption);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: EvalDetection [--size N] [--cascades DIR] folder [csv]; see --help\n");
        return 1;
    }
    const QDir folder(args[0]);
    const QString csvPath = args.size() > 1 ? args[1] : folder.filePath(QStringLiteral("eyes.csv"));
    bool sizeOk = false;
    const int workingSize = parser.value(sizeOption).toInt(&sizeOk);
    if (!sizeOk || workingSize <= 0) {
        std::fprintf(stderr, "the working size must be a positive number\n");
        return 1;
    }
    QString error;
    const auto rows = readAnnotations(csvPath, error);
    if (!rows) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    platform::LayerView view;
    view.resize(800, 800);
    TIDModule module;
    module.SetImageEnVect(&view);
    module.SetCascadeFolder(parser.value(cascadeOption));

    int succeeded = 0, eyesGood = 0, chinsAnnotated = 0, chinsGood = 0;
    double totalMs = 0;
    std::printf("%-24s %-8s %10s %10s %10s %8s\n", "picture", "outcome", "eye1/iod", "eye2/iod", "chin/iod", "ms");
    for (const Annotation& row : *rows) {
        setDetectionParameters(module, workingSize);
        module.ResetImageEnVect();
        const double iod = distance(row.leftEye, row.rightEye);
        QString outcome = QStringLiteral("ok");
        QElapsedTimer timer;
        double scale = 1;
        try {
            const QString path = folder.filePath(row.file);
            module.LoadImageIDFromFile(path);
            scale = double(module.OriginalImage().width()) / platform::ReadPictureSize(path).width();
            timer.start();
            module.CheckIEVisionDLL();
            module.AutoDetect();
        } catch (const EEyesDiffersFromTwo&) {
            outcome = QStringLiteral("no-eyes");
        } catch (const EFaceNotDetected&) {
            outcome = QStringLiteral("no-face");
        } catch (const ETooMuchFaces&) {
            outcome = QStringLiteral("2+faces");
        } catch (const EFileNotFound&) {
            outcome = QStringLiteral("missing");
        } catch (const EIEVisionDLLNotFound&) {
            outcome = QStringLiteral("no-casc");
        } catch (const platform::Exception& e) {
            outcome = QStringLiteral("error");
            std::fprintf(stderr, "%s: %s\n", qPrintable(row.file), e.what());
        }
        const double ms = timer.isValid() ? timer.nsecsElapsed() / 1e6 : 0;
        totalMs += ms;
        if (outcome != QLatin1String("ok")) {
            std::printf("%-24s %-8s %10s %10s %10s %8.0f\n", qPrintable(row.file), qPrintable(outcome), "-", "-", "-", ms);
            continue;
        }
        ++succeeded;
        // Found points back in the original picture's pixels; the eyes in either order.
        const QPointF e1 = QPointF(module.Eye1) / scale, e2 = QPointF(module.Eye2) / scale;
        const QPointF& first = e1.x() <= e2.x() ? e1 : e2;
        const QPointF& second = e1.x() <= e2.x() ? e2 : e1;
        const double d1 = distance(first, row.leftEye) / iod, d2 = distance(second, row.rightEye) / iod;
        if (d1 <= 0.10 && d2 <= 0.10)
            ++eyesGood;
        QString chinText = QStringLiteral("-");
        if (row.chin) {
            ++chinsAnnotated;
            // Signed: positive when the chin line lies below the annotated chin.
            const double dc = (module.HeadBottomGL.PosY / scale - row.chin->y()) / iod;
            chinText = QString::asprintf("%+.3f", dc);
            if (std::abs(dc) <= 0.25)
                ++chinsGood;
        }
        std::printf("%-24s %-8s %10.3f %10.3f %10s %8.0f\n", qPrintable(row.file), "ok", d1, d2, qPrintable(chinText), ms);
    }
    const int n = int(rows->size());
    auto percent = [](int part, int whole) { return whole > 0 ? 100.0 * part / whole : 0.0; };
    std::printf("\npictures %d, working size %d\n", n, workingSize);
    std::printf("success          %3d / %-3d %6.1f %%\n", succeeded, n, percent(succeeded, n));
    std::printf("eyes within 0.10 %3d / %-3d %6.1f %%\n", eyesGood, n, percent(eyesGood, n));
    std::printf("chin within 0.25 %3d / %-3d %6.1f %%\n", chinsGood, chinsAnnotated, percent(chinsGood, chinsAnnotated));
    std::printf("mean detection   %.0f ms\n", n > 0 ? totalMs / n : 0.0);
    return 0;
}
