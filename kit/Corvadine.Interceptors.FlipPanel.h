#pragma once
// A collapsible panel with a header: the caption and an expand/collapse picture
// with hover variants at the right end of the header. Collapsed, the panel is
// only as tall as its header. Children belong below the header: the panel's
// contents margins keep a layout there. The header can also carry a print-job
// summary (status icon, second caption line, counter badges).
#include "kit/KitShared.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

enum class TPanelState : std::uint8_t { psFirst = 0, psExpanded = 1, psExpandedUp = 2, psCollapsed = 3, psCollapsedUp = 4 };
enum class TGlobalStatus : std::uint8_t { gsIgnore = 0, gsUnassigned = 1, gsQueued = 2, gsPrinting = 3, gsPrinted = 4 };
// What flips the panel: nothing, its picture, or a click anywhere on it.
enum class TFlipKind : std::uint8_t { fkNone = 0, fkButton = 1, fkHeaderAndButton = 2 };

class TNxFlipPanel : public QWidget {
    Q_OBJECT
public:
    explicit TNxFlipPanel(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    // Shown instead of the caption while collapsed, when not empty.
    QString CollapsedCaption() const { return FCollapsedCaption; }
    void SetCollapsedCaption(const QString& value);
    int HeaderHeight() const { return FHeaderHeight; }
    void SetHeaderHeight(int value);
    const TKitFont& HeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const TKitFont& value);
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor HeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(TColor value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value);
    TFlipKind FlipKind() const { return FFlipKind; }
    void SetFlipKind(TFlipKind value) { FFlipKind = value; }
    // Pictures drawn with the colour of their bottom-left pixel left out.
    bool TransparentButtons() const { return FTransparentButtons; }
    void SetTransparentButtons(bool value);
    // Off: the picture becomes a 9 x 9 plus or minus box.
    bool ThemesActive() const { return FThemesActive; }
    void SetThemesActive(bool value);

    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool value);

    // Shown while collapsed (expand) and while expanded (collapse), with hover variants.
    const QPixmap& ExpandGlyph() const { return FExpandGlyph; }
    void SetExpandGlyph(const QPixmap& value);
    const QPixmap& CollapseGlyph() const { return FCollapseGlyph; }
    void SetCollapseGlyph(const QPixmap& value);
    const QPixmap& ExpandGlyphOver() const { return FExpandGlyphOver; }
    void SetExpandGlyphOver(const QPixmap& value);
    const QPixmap& CollapseGlyphOver() const { return FCollapseGlyphOver; }
    void SetCollapseGlyphOver(const QPixmap& value);
    // Images 0 to 3: expand, expand hovered, collapse, collapse hovered.
    void SetImageList(const QList<QPixmap>& images);
    QList<QPixmap> ImageList() const { return FImageList; }

    QString SubCaption() const { return FSubCaption; }
    void SetSubCaption(const QString& value);
    const TKitFont& SubCaptionFont() const { return FSubCaptionFont; }
    void SetSubCaptionFont(const TKitFont& value) { FSubCaptionFont = value; update(); }
    int JobsIconPadding() const { return FJobsIconPadding; }
    void SetJobsIconPadding(int value);
    TGlobalStatus GlobalStatus() const { return FGlobalStatus; }
    // Stores the job counters, derives the status from them and repaints.
    void UpdateResume(int UnassCnt, int QueuedCnt, int PrintingCnt, int PrintedCnt);

    // Switches the picture state and the expanded state.
    void Flip();

    // The picture last drawn and the one to draw next.
    TPanelState PanelOlderState() const { return FPanelOlderState; }
    TPanelState PanelNewerState() const { return FPanelNewerState; }
    // Where the picture lies, in panel coordinates.
    QRect ButtonBox() const;

protected:
    // Draws the button picture with its top-left corner near (X, Y).
    virtual void DrawPlusButton(QPainter& painter, int X, int Y);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool expandedSide() const;
    void redrawButton(TPanelState next);
    void commitButtonState();
    QPoint plusButtonOrigin() const;
    QPixmap buttonPicture(const QPixmap& picture) const;
    void paintStatusIcon(QPainter& painter, int& textLeft);
    void paintCaptions(QPainter& painter, int textLeft);
    void paintBadges(QPainter& painter);
    void applyHeight();

    QString FCaption;
    QString FCollapsedCaption;
    int FHeaderHeight = 28;
    TKitFont FHeaderFont;
    int FIndent = 8;
    TColor FColor = 0xF0F0F0;
    TColor FHeaderColor = 0xE0E0E0;
    bool FShowButtons = true;
    TFlipKind FFlipKind = TFlipKind::fkButton;
    bool FTransparentButtons = false;
    bool FThemesActive = true;
    bool FExpanded = true;
    int FExpandedHeight = 0;

    QPixmap FExpandGlyph;
    QPixmap FCollapseGlyph;
    QPixmap FCollapseGlyphOver;
    QPixmap FExpandGlyphOver;
    QList<QPixmap> FImageList;
    QString FSubCaption;
    TKitFont FSubCaptionFont;
    TGlobalStatus FGlobalStatus = TGlobalStatus::gsIgnore;
    int FJobsPartiallyAllocated = 0;
    int FJobsFullyAllocated = 0;
    int FJobsPrinted = 0;
    int FJobsToAllocate = 0;
    int FJobsIconPadding = 8;
    TPanelState FPanelOlderState = TPanelState::psExpanded;
    TPanelState FPanelNewerState = TPanelState::psFirst;
};
