#pragma once
// The work area's ID Type page: the button that opens the rules selector, and
// the chosen document rule as the counter sees it (country, name, the photo's
// sizes in the rule's unit, the head size or facial area, a preview of the
// crop and the written requirements).
#include "kit/Brisolt.Common.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class TButton;
class TIDFrame;

class TIDTypePage : public QWidget {
    Q_OBJECT
public:
    // Fills column, the step's page.
    explicit TIDTypePage(QWidget* column);

    // Shows rule, which belongs to country.
    void ShowRule(const TIDInformation& rule, const QString& country);
    // Shows that no rule is in use.
    void ShowNoRule();

    // "Select ID type" was clicked.
    std::function<void()> OnSelectIDClick;

private:
    TButton* SelectIDBtn = nullptr;
    QWidget* IDTypeStepPanel = nullptr;
    QLabel* CountryLabel = nullptr;
    QLabel* IDTypeLabel = nullptr;
    TIDFrame* IDFramePreview = nullptr;
    QLabel* WidthLabel = nullptr;
    QLabel* HeightLabel = nullptr;
    QLabel* TopMarginLabel = nullptr;
    QLabel* BottomMarginLabel = nullptr;
    QLabel* FacialAreaHeadSizeLabel = nullptr;
    QLabel* FacialAreaHeadSizeValueLabel = nullptr;
    // The rule's unit, lit among the three.
    QLabel* UoMmmBtn = nullptr;
    QLabel* UoMinchBtn = nullptr;
    QLabel* UoMpixelBtn = nullptr;
    QPlainTextEdit* RequirementsMemo = nullptr;
};
