/*
 * Builds the widgets shared by the layout step's pages: captions in the semilight face and the
 * pages' label colour, command buttons 40 pixels high in one of two colour sets chosen by primary,
 * and drop-down lists with the pages' arrow pictures.
 */
#include "app/workarea/Brisolt.LayoutParts.h"

#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"

#include <QLabel>

QLabel* LayoutCaption(const QString& text, QWidget* parent, int pixelSize)
{
    return NewKitCaption(text, parent, KitFontPx(TKitFace::kfSemilight, pixelSize), kLayoutLabelColour);
}

TButton* LayoutCommandButton(const QString& caption, QWidget* parent, bool primary, const char* name)
{
    // The caller's name becomes the button's object name and is read as Latin-1 text.
    auto* button = new TButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedHeight(40);
    if (primary)
        SetButtonColors(button, 0x70A636, 0x5A7D1B, 0x659229, 0xFFFFFF, 0xFFFFFF, 0xC3D2B4);
    else
        SetButtonColors(button, 0x7A7A7A, 0x686868, 0x5A5A5A, 0xFFFFFF, 0xFFFFFF, 0xE0E0E0);
    return button;
}

void StyleLayoutCombo(TComboBox* combo, int editHeight)
{
    combo->setFixedHeight(editHeight);
    // Three 16 by 16 kit pictures, in this order, give the list its expand, hovered expand and
    // collapse arrows.
    combo->SetImageList({KitPicture(QStringLiteral("combo-expand"), QSize(16, 16)),
                         KitPicture(QStringLiteral("combo-expand-over"), QSize(16, 16)),
                         KitPicture(QStringLiteral("combo-collapse"), QSize(16, 16))});
}
