#pragma once
// The menu of the left column that chooses which picture files are loaded:
// one check box per extension and a button that closes the menu. It lies
// over the folder tree while it is open.
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <functional>

class TButton;
class TSmartButton;

class TExtensionFilterMenu : public QWidget {
    Q_OBJECT
public:
    explicit TExtensionFilterMenu(QWidget* parent);

    // The extensions whose check boxes are down.
    TImgFltSet ImageFilter() const;
    void SetImageFilter(TImgFltSet Value);

    // A check box changed the extensions.
    std::function<void(TImgFltSet)> OnFilterChange;
    // The menu's close button was clicked.
    std::function<void()> OnCloseClick;

    // A check box was clicked; the last one down stays down.
    void FiltersBtnClick(QObject* Sender);

private:
    TSmartButton* JpgBtn = nullptr;
    TSmartButton* TifBtn = nullptr;
    TSmartButton* PsdBtn = nullptr;
    TSmartButton* PngBtn = nullptr;
    TButton* CloseFilterBtn = nullptr;
};
