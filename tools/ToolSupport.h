#pragma once
// What the picture tools share: the annotated eyes and chin of a photograph,
// the passport rule they crop to, and placing the guide lines from an annotation.
#include "tests/support/TestRules.h"
#include "engine/crop/ID.Module.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <QPointF>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <optional>

namespace tools {

struct Annotation {
    QPointF leftEye, rightEye, chin;
};

inline std::optional<Annotation> ReadAnnotation(const QString& csvPath, const QString& photoName)
{
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        if (cells.size() < 7 || cells[0] != photoName)
            continue;
        return Annotation{{cells[1].toDouble(), cells[2].toDouble()},
                          {cells[3].toDouble(), cells[4].toDouble()},
                          {cells[5].toDouble(), cells[6].toDouble()}};
    }
    return std::nullopt;
}

// The passport rule with a facial-area check of 50 to 80 %, so that the
// screens show their measures.
inline TIDInformation PassportRuleWithFacialCheck()
{
    TIDInformation rule = PassportRule();
    rule.CheckFacialArea = true;
    rule.FacialAreaFrom = 50;
    rule.FacialAreaTo = 80;
    return rule;
}

// Places the lines from the annotation, scaled to the loaded picture; the head
// top and face sides are estimated from the eyes and the chin.
inline void PlaceFromAnnotation(TIDModule& module, const Annotation& a, double scale)
{
    const auto at = [scale](QPointF p) { return QPoint(qRound(p.x() * scale), qRound(p.y() * scale)); };
    module.InitGuideline();
    module.Eye1 = at(a.leftEye);
    module.Eye2 = at(a.rightEye);
    module.RotateImage(2);
    const QPoint chin = at(a.chin);
    const int eyeToChin = chin.y() - module.EyesGL.PosY;
    const int eyeDistance = module.Eye2.x() - module.Eye1.x();
    module.HeadBottomGL.PosY = chin.y();
    module.HeadTopGL.PosY = module.EyesGL.PosY - eyeToChin * 12 / 10;
    module.FaceLeftGL.PosX = module.MiddleVertGL.PosX - eyeDistance;
    module.FaceRightGL.PosX = module.MiddleVertGL.PosX + eyeDistance;
    module.SetGuidelineDrawable(true);
}

// Runs the event loop for that long, so that timers (animations, delayed
// loading) fire.
inline void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processes events until the widget's window is on screen (at most two seconds).
inline void WaitExposed(QWidget& widget)
{
    for (int i = 0; i < 200 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A left-button mouse event at a point of the widget.
inline void SendMouse(QWidget* target, QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Saves a picture of the widget as it is drawn now; says so on failure.
inline bool SaveWidget(QWidget& widget, const QString& path)
{
    QApplication::processEvents();
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Saves a picture of the widget and names the file written (or failed) on the
// standard output.
inline bool SaveAndReport(QWidget* widget, const QString& file)
{
    const bool saved = widget->grab().save(file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace tools
