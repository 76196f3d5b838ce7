#pragma once
// The program's flat restyling of four stock controls: push button, combo box,
// slider and splitter. Screens construct these classes in place of the stock
// ones; the printer dialog keeps the stock look. The flip panel of the same
// family is in Corvadine.Interceptors.FlipPanel.h.
#include "kit/KitShared.h"

#include <QComboBox>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QSplitterHandle>

// A flat push button filled with one colour per state: default, pointer over, pressed.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);
    explicit TButton(const QString& caption, QWidget* parent = nullptr);

    TColor DefaultColor() const { return FDefaultColor; }
    TColor HoverColor() const { return FHoverColor; }
    TColor DownColor() const { return FDownColor; }
    TColor DefaultTextColor() const { return FDefaultTextColor; }
    TColor HoverTextColor() const { return FHoverTextColor; }
    TColor DownTextColor() const { return FDownTextColor; }
    // The default pair also becomes the current fill at once, even under the pointer.
    void SetDefaultColor(TColor value);
    void SetDefaultTextColor(TColor value);
    void SetDownColor(TColor value);
    void SetDownTextColor(TColor value);
    // The hover pair shows from the next time the pointer enters.
    void SetHoverColor(TColor value) { FHoverColor = value; }
    void SetHoverTextColor(TColor value) { FHoverTextColor = value; }

    // The fill and caption colour drawn now when the button is not pressed.
    TColor CurrentColor() const { return FBackColor; }
    TColor CurrentTextColor() const { return FFontColor; }
    // The default-button state; it is kept but not drawn.
    bool IsFocused() const { return isDefault(); }

    // A long caption breaks at its spaces: squeezed by its layout, the button
    // may be as narrow as its longest word.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintCaption(QPainter& painter, const QColor& fill);

    TColor FDefaultColor = 0xAA9A58;
    TColor FHoverColor = 0x94864A;
    TColor FDownColor = 0x81702A;
    TColor FDefaultTextColor = 0xD7D2B9;
    TColor FHoverTextColor = 0xFFFFFF;
    TColor FDownTextColor = 0xE7E5DB;
    TColor FBackColor = 0xAA9A58;
    TColor FFontColor = 0xD7D2B9;
};

class TComboBoxItemDelegate;

// A flat combo box: the closed box is one colour with an arrow glyph and the
// selected text cut to MaxCharVisible characters; the open list has its own colours.
// Like every value control of the kit, it takes the focus by a click or the
// Tab key, never by the wheel, and takes the mouse wheel only while it has the
// focus; a wheel turned over it otherwise goes on to its parents, so that a
// scrolled panel scrolls on under the pointer instead of changing a setting.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Icons 0, 1 and 2: the arrow at rest, with the pointer over the box, and
    // while the list is open. The glyph stands at the box's lower right.
    void SetImageList(const QList<QPixmap>& images);
    QList<QPixmap> ImageList() const { return FImageList; }
    void SetExpandGlyph(const QPixmap& value) { FExpandGlyph = value; update(); }
    void SetExpandGlyphOver(const QPixmap& value) { FExpandGlyphOver = value; update(); }
    void SetCollapseGlyph(const QPixmap& value) { FCollapseGlyph = value; update(); }
    QPixmap ExpandGlyph() const { return FExpandGlyph; }
    QPixmap ExpandGlyphOver() const { return FExpandGlyphOver; }
    QPixmap CollapseGlyph() const { return FCollapseGlyph; }

    int MaxCharVisible() const { return FMaxCharVisible; }
    void SetMaxCharVisible(int value) { FMaxCharVisible = value; }

    // The text the closed box shows for a selected item's text.
    static QString ShortenedText(const QString& text, int maxCharVisible);

    bool IsOver() const { return FOver; }
    bool IsDroppedDown() const { return FDroppedDown; }

    void showPopup() override;
    void hidePopup() override;

    TColor FFontColor = 0xE8E4D6;
    TColor FFontColorUp = 0xFFFFFF;
    TColor FFontDDColor = 0xAA9A58;
    TColor FFontDDColorUP = 0x94864A;
    TColor FDDbkColor = 0xF3EFDF;
    TColor FDDhlColor = 0xE8E4D6;
    TColor FCBColor = 0xAA9A58;
    TColor FCBColorUp = 0x94864A;
    int FTextOffsetX = 10;
    int FTextOffsetY = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeGlyph();
    const QPixmap& currentGlyph() const;

    QList<QPixmap> FImageList;
    QPixmap FExpandGlyph;
    QPixmap FExpandGlyphOver;
    QPixmap FCollapseGlyph;
    int FMaxCharVisible = 15;
    bool FOver = false;
    bool FDroppedDown = false;
    int FButtonWidth = 0;
    int FOffsetX = 0;
    int FOffsetY = 0;
};

enum class ThlTrackBarItem : std::uint8_t { tbiTics = 0, tbiChannel = 1, tbiThumb = 2 };

// A horizontal slider drawn flat: the channel left of the thumb in
// ProgressionColor, right of it in BackgroundColor; tick marks are never drawn.
// It takes the mouse wheel only while it has the focus, as TComboBox does.
class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent = nullptr);

    // Inset of the channel from the left and right edges.
    int Offset = 9;
    // Top of the painted band; -1 starts it just above the control.
    int OffsetTop = -1;
    TColor BackgroundColor = 0xD8D8D8;
    TColor ProgressionColor = 0xD0BD71;
    TColor ThumbColor = 0xAA9A58;

    // The thumb as the style places it for the present value.
    QRect ThumbRect() const;
    int ThumbLeftAtLastScroll() const { return FOlderTumbLeftPos; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int FOlderTumbLeftPos = 0;
};

// A splitter whose handle is filled with Color and reports double clicks.
class TSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit TSplitter(Qt::Orientation orientation, QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);

    TNotifyEvent OnDblClick;

protected:
    QSplitterHandle* createHandle() override;

private:
    TColor FColor = 0xF0F0F0;
};
