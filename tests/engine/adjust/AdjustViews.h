#pragma once
// The adjust module over a working view and a compare view in one window, as
// the adjust view holds them, for the adjust tests.
#include "engine/adjust/Adjust.Module.h"
#include "platform/views/LayerView.h"

#include <QHBoxLayout>
#include <QSize>
#include <QWidget>

struct AdjustViews {
    QWidget window;
    platform::LayerView* original = new platform::LayerView(&window);
    platform::LayerView* working = new platform::LayerView(&window);
    TAdjustModule module;

    explicit AdjustViews(const QSize& windowSize)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(original);
        layout->addWidget(working);
        window.resize(windowSize);
        module.SetIEVEct(working);
        module.SetOriginalIEVEct(original);
    }

    void load(const platform::Bitmap& picture)
    {
        module.AddImage(picture, picture);
        module.InitilizeFilters();
    }
};
