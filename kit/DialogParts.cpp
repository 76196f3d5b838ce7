#include "kit/DialogParts.h"

#include "kit/ImageButton.h"
#include "kit/SmartButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TDialogTitleBar NewDialogTitleBar(const QString& title, TColor colour, QWidget* parent)
{
    const QSize closeSize(36, 37);
    TDialogTitleBar bar;
    bar.Panel = new QWidget(parent);
    bar.Panel->setFixedHeight(closeSize.height());
    SetKitBackground(bar.Panel, colour);
    auto* row = new QHBoxLayout(bar.Panel);
    row->setContentsMargins(closeSize.width(), 0, 0, 0);
    row->setSpacing(0);
    bar.Title = NewKitCaption(title, bar.Panel, KitFontPx(TKitFace::kfLight, 17), 0xFFFFFF);
    bar.Title->setAlignment(Qt::AlignCenter);
    bar.CloseButton = new TImageButton(bar.Panel);
    bar.CloseButton->setToolTip(QCoreApplication::translate("DialogParts", "Close"));
    bar.CloseButton->SetPictureIdle(KitPicture(QStringLiteral("close-idle"), closeSize));
    bar.CloseButton->SetPictureUp(KitPicture(QStringLiteral("close-up"), closeSize));
    bar.CloseButton->SetPictureDown(KitPicture(QStringLiteral("close-down"), closeSize));
    row->addWidget(bar.Title, 1);
    row->addWidget(bar.CloseButton);
    return bar;
}

TDialogButtonRow NewDialogButtonRow(const QString& confirm, const QString& cancel, QWidget* parent)
{
    const QSize buttonSize(118, 41);
    TDialogButtonRow bottom;
    bottom.Panel = new QWidget(parent);
    bottom.Panel->setFixedHeight(64);
    auto* row = new QHBoxLayout(bottom.Panel);
    row->setContentsMargins(0, 0, 30, 0);
    row->setSpacing(12);
    bottom.ConfirmButton = NewDialogPushButton(confirm, buttonSize, bottom.Panel);
    bottom.CancelButton = NewDialogPushButton(cancel, buttonSize, bottom.Panel);
    row->addStretch(1);
    row->addWidget(bottom.ConfirmButton);
    row->addWidget(bottom.CancelButton);
    return bottom;
}

QPushButton* NewDialogPushButton(const QString& text, const QSize& size, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(KitFontPx(TKitFace::kfSemilight, 15));
    button->setFixedSize(size);
    button->setAutoDefault(false);
    return button;
}

TSmartButton* NewPictureCheckButton(QWidget* parent)
{
    auto* button = new TSmartButton(parent);
    button->SetStyle(TButtonStyle::bsCheck);
    const QSize size(22, 30);
    button->SetPictureIdle(KitPicture(QStringLiteral("check-idle"), size));
    button->SetPictureUp(KitPicture(QStringLiteral("check-up"), size));
    button->SetPictureDown(KitPicture(QStringLiteral("check-down"), size));
    button->SetPictureUpUsedDown(KitPicture(QStringLiteral("check-up-down"), size));
    // Reached with Tab and ticked with Space like any check box.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}
