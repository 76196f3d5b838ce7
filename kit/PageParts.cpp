#include "kit/PageParts.h"

#include "kit/Corvadine.Interceptors.h"

#include <QGuiApplication>
#include <QLabel>
#include <QStackedWidget>

QWidget* Page(QStackedWidget* pages, const char* name)
{
    auto* page = new QWidget(pages);
    page->setObjectName(QLatin1String(name));
    pages->addWidget(page);
    return page;
}

QLabel* Label(const QString& text, QWidget* parent, int pixelSize, TKitFace face, TColor colour)
{
    return NewKitCaption(text, parent, KitFontPx(face, pixelSize), colour);
}

TButton* WizardButton(const QString& caption, QWidget* parent, QSize size, int pixelSize, const char* name)
{
    auto* button = new TButton(caption, parent);
    if (name)
        button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setFont(KitFontPx(TKitFace::kfSemibold, pixelSize));
    return button;
}

WaitCursor::WaitCursor() : FShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (FShown)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (FShown)
        QGuiApplication::restoreOverrideCursor();
}
