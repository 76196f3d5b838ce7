/*
 * Builds the extension filter menu: a caption, four check buttons whose tags hold their TImgFlt
 * ordinals, and a close button; the menu starts hidden. The buttons' down states are the filter
 * itself. ImageFilter reads them, and SetImageFilter writes them. FiltersBtnClick runs the clicked
 * button through FilterAfterClick, writes the result back and reports it through OnFilterChange.
 * Both callbacks are called only when they are set, and the click handlers run inside Guarded.
 */
#include "app/workarea/Brisolt.ExtensionFilter.h"

#include "app/workarea/Brisolt.PictureSources.h"
#include "app/workarea/Brisolt.SourcesParts.h"
#include "kit/Corvadine.Dialogs.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/ErrorBoundary.h"
#include "kit/SmartButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr TColor kFilterMenu = 0x9ADE69;
constexpr TColor kCloseFilter = 0x728E1D;

} // namespace

TExtensionFilterMenu::TExtensionFilterMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FilterMenuPanel"));
    FillBackground(this, kFilterMenu);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 10, 0, 0);
    rows->setSpacing(4);
    auto* title = NewKitCaption(tr("Available extensions filter"), this, KitFontPx(TKitFace::kfLight, 16), 0x333333);
    title->setContentsMargins(12, 0, 0, 6);
    rows->addWidget(title);
    // One table holds each button's member slot, object name, caption and kind, so a single loop
    // builds all four.
    const struct {
        TSmartButton** button;
        const char* name;
        const char* caption;
        TImgFlt kind;
    } kinds[] = {
        {&JpgBtn, "JpgBtn", "*.jpg", TImgFlt::imfJpg},
        {&TifBtn, "TifBtn", "*.tif", TImgFlt::imfTif},
        {&PsdBtn, "PsdBtn", "*.psd", TImgFlt::imfPsd},
        {&PngBtn, "PngBtn", "*.png", TImgFlt::imfPng},
    };
    for (const auto& entry : kinds) {
        auto* button = PanelCheckButton(this, QLatin1String(entry.caption));
        button->setObjectName(QLatin1String(entry.name));
        // The tag carries the kind's ordinal, which ImageFilter, SetImageFilter and
        // FiltersBtnClick turn back into a TImgFlt.
        button->SetTag(EnumToOrd(entry.kind));
        const TKitFont font{KitFontPx(TKitFace::kfRegular, 14), TColorToQColor(0x333333)};
        button->SetLabelDisabledFont({font.Font, TColorToQColor(kFadedGlyph)});
        button->SetLabelEnabledFont(font);
        button->SetLabelUpFont(font);
        button->SetLabelDownFont(font);
        // Every button starts down, so the first filter holds all four kinds.
        button->SetDown(true);
        button->OnClick = [this](QObject* sender) { Guarded([this, sender] { FiltersBtnClick(sender); })(); };
        *entry.button = button;
        auto* line = new QHBoxLayout;
        line->setContentsMargins(20, 0, 0, 0);
        line->addWidget(button);
        line->addStretch(1);
        rows->addLayout(line);
    }
    rows->addStretch(1);
    CloseFilterBtn = new TButton(tr("Close Filter"), this);
    CloseFilterBtn->setObjectName(QStringLiteral("CloseFilterBtn"));
    CloseFilterBtn->setFixedHeight(46);
    SetButtonColors(CloseFilterBtn, kCloseFilter, 0x5E7618, 0x4C6013, 0xFFFFFF, 0xFFFFFF, 0xE0E0E0);
    connect(CloseFilterBtn, &QPushButton::clicked, this, Guarded([this] {
                if (OnCloseClick)
                    OnCloseClick();
            }));
    rows->addWidget(CloseFilterBtn);
    // The menu starts hidden; its owner shows it over the folder tree.
    hide();
}

void TExtensionFilterMenu::FiltersBtnClick(QObject* Sender)
{
    auto* button = qobject_cast<TSmartButton*>(Sender);
    // A sender that is not a TSmartButton is ignored.
    if (!button)
        return;
    // The result is written back to all four buttons, so FilterAfterClick can press the clicked
    // button down again.
    SetImageFilter(FilterAfterClick(ImageFilter(), OrdToEnum<TImgFlt>(button->Tag()), button->Down()));
    if (OnFilterChange)
        OnFilterChange(ImageFilter());
}

TImgFltSet TExtensionFilterMenu::ImageFilter() const
{
    TImgFltSet filter;
    // These pointers are set by the constructor; each button's down state alone decides whether
    // its kind is included.
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn}) {
        if (button->Down())
            filter.include(OrdToEnum<TImgFlt>(button->Tag()));
    }
    return filter;
}

void TExtensionFilterMenu::SetImageFilter(TImgFltSet Value)
{
    for (TSmartButton* button : {JpgBtn, TifBtn, PsdBtn, PngBtn})
        button->SetDown(Value.contains(OrdToEnum<TImgFlt>(button->Tag())));
}
