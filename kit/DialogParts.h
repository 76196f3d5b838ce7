#pragma once
// Pieces the borderless dialogs are built from: the coloured title bar with its
// close button, the confirm and cancel row, the push buttons of their rows and
// the picture check box.
#include "kit/KitShared.h"

#include <QString>

class QLabel;
class QPushButton;
class QSize;
class QWidget;
class TImageButton;
class TSmartButton;

struct TDialogTitleBar {
    QWidget* Panel = nullptr;
    QLabel* Title = nullptr;
    TImageButton* CloseButton = nullptr;
};

// A title bar 37 pixels high on colour: the title centred in white, the close
// button at the right end (the title is inset by as much on the left, so it
// stays centred on the dialog).
TDialogTitleBar NewDialogTitleBar(const QString& title, TColor colour, QWidget* parent);

struct TDialogButtonRow {
    QWidget* Panel = nullptr;
    QPushButton* ConfirmButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// The bottom row of a dialog, 64 pixels high: the confirm and cancel buttons
// side by side at its right end.
TDialogButtonRow NewDialogButtonRow(const QString& confirm, const QString& cancel, QWidget* parent);

// A push button of fixed size with the dialogs' caption font; Enter never
// presses it by default.
QPushButton* NewDialogPushButton(const QString& text, const QSize& size, QWidget* parent);

// A check button drawn with the kit's check box pictures, 22 x 30 pixels.
TSmartButton* NewPictureCheckButton(QWidget* parent);
