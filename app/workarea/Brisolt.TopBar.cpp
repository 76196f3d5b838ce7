#include "app/workarea/Brisolt.TopBar.h"

#include "kit/ErrorBoundary.h"
#include "kit/KitShared.h"
#include "kit/SmartButton.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

TSmartButton* TopButton(QWidget* parent, const QString& caption, int width, const char* name)
{
    auto* button = new TSmartButton(parent);
    button->setObjectName(QLatin1String(name));
    button->SetCaption(caption);
    button->setFixedSize(width, 40);
    button->LabelInner()->setAlignment(Qt::AlignCenter);
    button->SetLabelEnabledFont({KitFontPx(TKitFace::kfLight, 18), Qt::white});
    return button;
}

} // namespace

TTopBar::TTopBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TopPanel"));
    setFixedHeight(40);
    SetKitBackground(this, 0x515151);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    FMenuBtn = TopButton(this, QStringLiteral("\u2630"), 52, "MenuBtn");
    FMenuBtn->SetStyle(TButtonStyle::bsCheck);
    OrderIdCaption = new QLabel(tr("ORDER ID:"), this);
    OrderIdCaption->hide();
    OrderIdLabel = new QLabel(this);
    CustomerNameLabel = new QLabel(this);
    OrderIdCaption->setObjectName(QStringLiteral("OrderIdCaption"));
    OrderIdLabel->setObjectName(QStringLiteral("OrderIdLabel"));
    CustomerNameLabel->setObjectName(QStringLiteral("CustomerNameLabel"));
    for (QLabel* label : {OrderIdCaption, OrderIdLabel, CustomerNameLabel}) {
        label->setStyleSheet(QStringLiteral("color: white"));
        label->setFont(KitFontPx(TKitFace::kfRegular, 14));
    }
    FMinimizeBtn = TopButton(this, QStringLiteral("\u2013"), 41, "MinimizeBtn");
    XBtn = TopButton(this, QStringLiteral("\u2715"), 41, "XBtn");
    XBtn->OnClick = [this](QObject*) {
        RunGuarded([this] {
            if (OnExitClick)
                OnExitClick();
        });
    };

    row->addWidget(FMenuBtn);
    row->addSpacing(12);
    row->addWidget(OrderIdCaption);
    row->addWidget(OrderIdLabel);
    row->addSpacing(24);
    row->addWidget(CustomerNameLabel);
    row->addStretch(1);
    row->addWidget(FMinimizeBtn);
    row->addWidget(XBtn);
}
