#pragma once
// The bar along the top of the work area: the menu button, the order's number
// and customer, and the buttons that minimise and close the program.
#include <QWidget>
#include <functional>

class QLabel;
class TSmartButton;

class TTopBar : public QWidget {
    Q_OBJECT
public:
    explicit TTopBar(QWidget* parent);

    TSmartButton* MenuBtn() const { return FMenuBtn; }
    TSmartButton* MinimizeBtn() const { return FMinimizeBtn; }
    // The close button was clicked.
    std::function<void()> OnExitClick;

private:
    TSmartButton* FMenuBtn = nullptr;
    QLabel* OrderIdCaption = nullptr;
    QLabel* OrderIdLabel = nullptr;
    QLabel* CustomerNameLabel = nullptr;
    TSmartButton* FMinimizeBtn = nullptr;
    TSmartButton* XBtn = nullptr;
};
