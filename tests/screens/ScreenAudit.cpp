/*
 * Measures a shown window's widgets against the space their parents, scroll areas and the screen
 * give them, and reports each problem as one line of text. textsOf turns a widget of a known class
 * into pairs of text and room, which the public checks measure with screenfit::TextFits.
 * shownPart, inWindow and inView each walk from a widget up to its window, moving its rect by each
 * position and clipping it in a different way. placeOf names the widget in every report. The
 * functions keep no state between calls; OutOfViewScrolled moves scroll bars and puts them back
 * before it returns.
 */
#include "ScreenAudit.h"

#include "ScreenFit.h"
#include "kit/Corvadine.Interceptors.FlipPanel.h"
#include "kit/Corvadine.Interceptors.h"
#include "kit/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <utility>

namespace screenaudit {
namespace {

using screenfit::TextFits;

// The job-status icon a flip panel's header may show before its caption.
constexpr int kFlipStatusIconSize = 16;

// Builds a slash-separated path from the window down to widget. An unnamed widget is named by its
// class and by how many siblings of exactly that class come before it among its parent's children.
// So the first unnamed QLabel under a parent is QLabel#0 and the next is QLabel#1, and the same
// layout in another language gives the same paths.
QString placeOf(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            const QWidget* parent = w->parentWidget();
            int rank = 0;
            if (parent) {
                for (const QObject* sibling : parent->children()) {
                    // Only siblings before w count, so widgets added after it do not change its
                    // rank.
                    if (sibling == w)
                        break;
                    // Comparing meta-objects counts the same class only; a sibling of a subclass
                    // does not raise the rank.
                    if (sibling->metaObject() == w->metaObject())
                        ++rank;
                }
            }
            name = QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(rank);
        }
        // Prepending while walking up puts the window's name first.
        names.prepend(name);
        // The walk stops at the window, so a dialog is named from itself down, even when it has a
        // parent.
        if (w->isWindow())
            break;
    }
    return names.join(QLatin1Char('/'));
}

// The scroll area whose viewport parent is, or null.
const QAbstractScrollArea* scrollAreaOf(const QWidget* parent)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    // A widget counts as being in a scroll area's room only when its parent is the area's
    // viewport; other children of the area, such as its scroll bars, do not.
    return area && parent == area->viewport() ? area : nullptr;
}

// The part of a viewport that clips its content: only the directions the
// scroll area cannot scroll in (scrolling brings the rest in the others).
// With sides set, its left and right edges clip in any case: scrolling up and
// down is how a page taller than a low screen shows whole, but a user takes a
// text cut at the side of the room for the whole text.
QRect fixedClip(const QAbstractScrollArea* area, const QRect& viewport, bool sides)
{
    // A span far beyond any screen, used where a direction must not clip at all.
    constexpr int kFar = 1 << 24;
    QRect clip = viewport;
    // Example: take a 400 x 300 viewport at 0,0 whose horizontal bar may show and whose vertical
    // bar is always off. The clip runs from -16777216 to 16777216 across and from 0 to 299 down;
    // with sides set, it stays 0 to 399 across.
    if (!sides && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        clip.setLeft(-kFar);
        clip.setRight(kFar);
    }
    if (area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) {
        clip.setTop(-kFar);
        clip.setBottom(kFar);
    }
    return clip;
}

// The part of widget that its parents let show, in window coordinates; a
// scroll area's viewport clips only where it cannot scroll (and at its sides
// with sides set). inScrollArea tells that a scroll area holds the widget
// and scrolling shows all of it.
QRect shownPart(const QWidget* widget, bool* inScrollArea = nullptr, bool sides = false)
{
    QRect part = widget->rect();
    bool scrolled = false;
    bool cutWhereNothingScrolls = false;
    const QWidget* w = widget;
    // Each step moves part into the parent's coordinates by the child's position, then clips it by
    // that parent.
    while (!w->isWindow() && w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        part = part.translated(w->pos());
        // Inside a viewport only the directions that cannot scroll clip the widget.
        if (const QAbstractScrollArea* area = scrollAreaOf(parent)) {
            const QRect clipped = part & fixedClip(area, parent->rect(), sides);
            // Once any viewport has cut the rect where it cannot scroll, scrolling alone cannot
            // show the whole widget, and it stops counting as shown by scrolling.
            cutWhereNothingScrolls = cutWhereNothingScrolls || clipped != part;
            scrolled = true;
            part = clipped;
        } else {
            // An ordinary parent clips in every direction.
            part &= parent->rect();
        }
        w = parent;
    }
    // inScrollArea is set only when a viewport was crossed and none of them cut the widget.
    if (inScrollArea)
        *inScrollArea = scrolled && !cutWhereNothingScrolls;
    return part;
}

// The widget's rect in window coordinates, clipped only where a scroll
// area's viewport shows part of it.
QRect inWindow(const QWidget* widget)
{
    QRect part = widget->rect();
    const QWidget* w = widget;
    while (!w->isWindow() && w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        part = part.translated(w->pos());
        // Unlike shownPart, only viewports clip here, so a widget reaching past an ordinary parent
        // keeps its full rect and OffScreen can see it stand out of the window.
        if (scrollAreaOf(parent))
            part &= parent->rect();
        w = parent;
    }
    return part;
}

// The part of widget in view now, in window coordinates: every parent, a
// scroll area's room included, clips it.
QRect inView(const QWidget* widget)
{
    QRect part = widget->rect();
    const QWidget* w = widget;
    while (!w->isWindow() && w->parentWidget()) {
        // Every parent clips in every direction, viewports included, so the result is what the
        // current scroll position shows.
        part = part.translated(w->pos()) & w->parentWidget()->rect();
        w = w->parentWidget();
    }
    return part;
}

// Counts a widget as shown when Qt reports it visible and some part of it survives shownPart's
// clipping. A widget scrolled out of a viewport still counts, because its viewport can scroll
// towards it.
bool shown(const QWidget* widget)
{
    return widget->isVisible() && !shownPart(widget).isEmpty();
}

QString plainText(const QLabel* label)
{
    // Rich text is decided as QLabel decides it: always for RichText, and for AutoText when
    // Qt::mightBeRichText says so. The markup is then dropped so that only the shown characters
    // are measured, not the tags.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    return rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
}

// One text a widget shows, the room it is drawn in and whether it may wrap.
struct TextRoom {
    TextRoom(const QString& shown, const QSize& space, bool wraps, std::optional<QFont> paintedIn = std::nullopt)
        : text(shown), room(space), wrap(wraps), font(std::move(paintedIn))
    {
    }

    QString text;
    QSize room;
    bool wrap = false;
    // The font a widget paints this text in, when not its own.
    std::optional<QFont> font;
};

// Works out, class by class, which texts a widget shows and how much room each one gets. The first
// class that matches decides, so the order of the tests matters where one class derives from
// another. Widgets of other classes, and labels that show a pixmap, a movie or no text, give an
// empty list.
QList<TextRoom> textsOf(QWidget* widget)
{
    QList<TextRoom> texts;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!label->pixmap().isNull() || label->movie() || label->text().isEmpty())
            return texts;
        // The margin takes room on both sides, and a negative indent adds nothing. Example: margin
        // 3 and no indent take 6 pixels off each dimension, so a contents rect of 100 x 20 leaves
        // 94 x 14.
        int inset = 2 * label->margin();
        if (label->indent() > 0)
            inset += label->indent();
        const QSize room = label->contentsRect().size() - QSize(inset, inset);
        QString text = plainText(label);
        // The mnemonic mark is removed only for a label that is not plain text and has a buddy,
        // since only then does QLabel draw & as a shortcut.
        if (label->textFormat() != Qt::PlainText && label->buddy())
            text = screenfit::ShownText(text);
        texts.append({text, room, label->wordWrap()});
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        // The style's contents rect is the part beside the indicator, so the box itself is not
        // counted as room for the text.
        texts.append({screenfit::ShownText(check->text()), check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).size(), false});
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        texts.append({screenfit::ShownText(radio->text()), radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).size(), false});
    } else if (qobject_cast<TButton*>(widget)) {
        // The flat button breaks a long caption at its spaces.
        texts.append({screenfit::ShownText(static_cast<QPushButton*>(widget)->text()), widget->size(), true});
    } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        QSize room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).size();
        // A shown icon takes its width plus 4 pixels of spacing from the caption's room.
        if (!push->icon().isNull())
            room.rwidth() -= push->iconSize().width() + 4;
        texts.append({screenfit::ShownText(push->text()), room, false});
    } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
        if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty()) {
            // Allows 3 pixels of frame on each side of the tool button.
            QSize room = tool->size() - QSize(6, 6);
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                room.rwidth() -= tool->iconSize().width() + 4;
            texts.append({screenfit::ShownText(tool->text()), room, false});
        }
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        // Each visible tab's room is its rect less the style's horizontal tab padding; hidden tabs
        // give nothing.
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i))
                texts.append({screenfit::ShownText(tabs->tabText(i)), tabs->tabRect(i).size() - QSize(padding, 0), false});
        }
    } else if (auto* flat = qobject_cast<TComboBox*>(widget)) {
        // The closed box shows the chosen item from its text offset to the
        // arrow; the open list shows each item across the box's width.
        const int arrow = flat->ExpandGlyph().isNull() ? 0 : flat->ExpandGlyph().width();
        // Example: a box 200 pixels wide, with a text offset of 8 and a glyph 16 pixels wide,
        // leaves 176 pixels for the chosen text.
        const QSize box(flat->width() - flat->FTextOffsetX - arrow, flat->height());
        // Only when an item is chosen; that text is measured as ShortenedText cuts it to
        // MaxCharVisible.
        if (flat->currentIndex() >= 0)
            texts.append({TComboBox::ShortenedText(flat->currentText(), flat->MaxCharVisible()), box, false});
        // Every item is also measured for the open list, 8 pixels narrower than the box.
        for (int i = 0; i < flat->count(); ++i)
            texts.append({flat->itemText(i), QSize(flat->width() - 8, flat->height()), false});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // Every item, not only the current one, is checked against the closed edit field, since
        // any of them may be chosen.
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            QSize room = field.size();
            if (!combo->itemIcon(i).isNull())
                room.rwidth() -= combo->iconSize().width() + 4;
            texts.append({combo->itemText(i), room, false});
        }
    } else if (auto* flip = qobject_cast<TNxFlipPanel*>(widget)) {
        // The header's caption runs from the indent (after the status icon,
        // when one shows) to the flip button's picture.
        int left = flip->Indent();
        // When a status shows, the icon and a second indent move the caption right: with an indent
        // of 6, it starts at 6 + 6 + 16 = 28.
        if (flip->GlobalStatus() != TGlobalStatus::gsIgnore)
            left += flip->Indent() + kFlipStatusIconSize;
        // The right edge stops 4 pixels before the expand glyph, whose size is taken in
        // device-independent pixels so the screen scale does not widen it.
        const int right = flip->width() - flip->ExpandGlyph().deviceIndependentSize().toSize().width() - 4;
        // With a sub-caption the header is split: the caption gets half the header height plus 2,
        // and the sub-caption gets half.
        const int height = flip->SubCaption().isEmpty() ? flip->HeaderHeight() : flip->HeaderHeight() / 2 + 2;
        // A collapsed panel shows its collapsed caption when it has one.
        const QString caption = !flip->CollapsedCaption().isEmpty() && !flip->Expanded() ? flip->CollapsedCaption() : flip->Caption();
        texts.append({caption, QSize(right - left, height), false, flip->HeaderFont().Font});
        if (!flip->SubCaption().isEmpty())
            texts.append({flip->SubCaption(), QSize(right - left, flip->HeaderHeight() / 2), false, flip->SubCaptionFont().Font});
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        // The title's room is the box's width less 16 pixels, with the box's full height.
        texts.append({screenfit::ShownText(group->title()), QSize(group->width() - 16, group->height()), false});
    }
    return texts;
}

// Whether every text of widget still fits its room made narrower by cut
// pixels, as a scroll area's side hides that much of it.
bool textsFitNarrowed(QWidget* widget, int cut)
{
    // Each entry is a copy, so narrowing it does not change textsOf's list; the first text that no
    // longer fits ends the check.
    for (TextRoom text : textsOf(widget)) {
        text.room.rwidth() -= cut;
        // A font stored with the text is used in place of the widget's own.
        if (!TextFits(QFontMetrics(text.font.value_or(widget->font())), text.text, text.room, text.wrap))
            return false;
    }
    return true;
}

QList<QWidget*> shownWidgets(QWidget* window)
{
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    QList<QWidget*> result;
    for (QWidget* widget : widgets) {
        // Keeps the window and its descendants that belong to this window and are shown; a
        // separate top-level widget parented below window is left out.
        if (widget->window() == window && shown(widget))
            result.append(widget);
    }
    return result;
}

// "<widget>: <w> x <h> <seen> of <width> x <height> at <x>,<y>".
QString partShown(const QWidget* widget, const char* seen, const QRect& part, const QRect& global)
{
    // The sizes compare the part shown with the whole widget, and global gives the part's top-left
    // corner on the screen.
    return QStringLiteral("%1: %2 x %3 %4 of %5 x %6 at %7,%8")
        .arg(placeOf(widget))
        .arg(part.width())
        .arg(part.height())
        .arg(QLatin1String(seen))
        .arg(widget->width())
        .arg(widget->height())
        .arg(global.x())
        .arg(global.y());
}

} // namespace

QStringList CutTexts(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : shownWidgets(window)) {
        for (const TextRoom& text : textsOf(widget)) {
            // Each text is measured in its own font or the widget's; a widget with several texts
            // may give several lines.
            if (TextFits(QFontMetrics(text.font.value_or(widget->font())), text.text, text.room, text.wrap))
                continue;
            faults << QStringLiteral("%1: \"%2\" in %3 x %4%5")
                          .arg(placeOf(widget), text.text)
                          .arg(text.room.width())
                          .arg(text.room.height())
                          .arg(text.wrap ? QStringLiteral(" (wrapped)") : QString());
        }
    }
    return faults;
}

QStringList OffScreen(QWidget* window)
{
    QStringList faults;
    const QScreen* screen = window->screen();
    const QRect area = screen->availableGeometry();
    // The frame, title bar included, must lie inside the screen area that Qt reports as available.
    if (!area.contains(window->frameGeometry()))
        faults << QStringLiteral("%1: window at %2,%3 %4 x %5 on a screen of %6 x %7")
                      .arg(placeOf(window))
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height())
                      .arg(area.width())
                      .arg(area.height());
    for (QWidget* widget : shownWidgets(window)) {
        if (widget == window)
            continue;
        bool inScrollArea = false;
        // part is clipped only where nothing scrolls, so a widget below a viewport's bottom is not
        // reported merely for being scrolled away.
        const QRect part = shownPart(widget, &inScrollArea);
        const QRect global(window->mapToGlobal(part.topLeft()), part.size());
        // A cut that scrolling undoes does not count here, and a cut widget is reported only when
        // it shows text.
        const bool cutByParent = !inScrollArea && part.size() != widget->size();
        // What a scroll area's side hides, with what the window hides beside it.
        const int seenWidth = shownPart(widget, nullptr, true).width();
        // Clips again with a viewport's sides fixed. When that is narrower, the hidden width is
        // the widget's width less what is seen: a 300-wide label shown 250 wide gives a cut of 50,
        // and its texts are measured 50 pixels narrower.
        const int cutAtSide = seenWidth < part.width() ? widget->width() - seenWidth : 0;
        const QRect placed = inWindow(widget);
        // A widget that a parent hides still counts when its rect reaches past the window's own
        // rect.
        const bool outsideWindow = !placed.isEmpty() && !window->rect().contains(placed);
        // Reported when its part on the screen reaches past the available area, when it stands out
        // of the window, when a parent cuts a widget that shows text, or when a scroll area's side
        // cuts into its text.
        if (!area.contains(global) || outsideWindow || (cutByParent && !textsOf(widget).isEmpty())
            || (cutAtSide > 0 && !textsFitNarrowed(widget, cutAtSide)))
            faults << partShown(widget, "shown", part, global);
    }
    return faults;
}

QStringList OutOfView(QWidget* window, const QStringList& names)
{
    QStringList faults;
    const QRect area = window->screen()->availableGeometry();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Looks only at widgets whose name is in names, that belong to this window and are
        // visible.
        if (!names.contains(widget->objectName()) || widget->window() != window || !widget->isVisible())
            continue;
        const QRect part = inView(widget);
        const QRect global(window->mapToGlobal(part.topLeft()), part.size());
        // Any clip at all, by a parent or a viewport, or a part past the screen's available area,
        // counts.
        if (part.size() != widget->size() || !area.contains(global))
            faults << partShown(widget, "in view", part, global);
    }
    return faults;
}

QStringList OutOfViewScrolled(QWidget* window, const QStringList& names)
{
    // Stores each bar's position before moving it, so that every bar can be put back afterwards.
    QList<std::pair<QScrollBar*, int>> kept;
    for (QAbstractScrollArea* scroller : window->findChildren<QAbstractScrollArea*>()) {
        if (scroller->window() != window || !scroller->isVisible())
            continue;
        for (QScrollBar* bar : {scroller->verticalScrollBar(), scroller->horizontalScrollBar()}) {
            kept.append({bar, bar->value()});
            // Both bars of every visible scroll area of this window go to their maximum.
            bar->setValue(bar->maximum());
        }
    }
    // Events are processed so that the viewports move their content before any geometry is read.
    QCoreApplication::processEvents();
    const QStringList faults = OutOfView(window, names);
    for (const auto& [bar, value] : kept)
        bar->setValue(value);
    // Processing again lets the restored positions take effect before the caller looks at the
    // window.
    QCoreApplication::processEvents();
    return faults;
}

QStringList SilentButtons(QWidget* window)
{
    QStringList faults;
    for (QWidget* widget : shownWidgets(window)) {
        QString caption;
        // The caption is read from a QAbstractButton's text or a picture button's Caption, and
        // other widgets are skipped. A caption of blanks counts as none.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            caption = button->text();
        else if (auto* picture = qobject_cast<TPictureButtonBase*>(widget))
            caption = picture->Caption();
        else
            continue;
        // A button inside a combo box or a scroll bar belongs to that control.
        if (caption.trimmed().isEmpty() && widget->toolTip().isEmpty() && !qobject_cast<QComboBox*>(widget->parentWidget()))
            faults << placeOf(widget);
    }
    return faults;
}

QStringList ScrollSideways(QWidget* window, const QString& name)
{
    QStringList wide;
    // An empty name matches every object name in findChildren, so then every scroll area is taken.
    QList<QScrollArea*> scrollers = window->findChildren<QScrollArea*>(name);
    if (!name.isEmpty()) {
        // Loops over a copy, so that adding the areas nested inside does not disturb the loop.
        for (const QScrollArea* named : QList<QScrollArea*>(scrollers))
            scrollers += named->findChildren<QScrollArea*>();
    }
    for (const QScrollArea* scroller : scrollers) {
        const QWidget* page = scroller->widget();
        if (!shown(scroller) || !page)
            continue;
        // over is how many pixels the page is wider than its viewport; a page exactly as wide
        // reports nothing.
        if (const int over = page->width() - scroller->viewport()->width(); over > 0)
            wide << QStringLiteral("%1 is %2 pixels too wide").arg(placeOf(page)).arg(over);
    }
    return wide;
}

QList<ShownText> ShownTexts(QWidget* window)
{
    QList<ShownText> texts;
    for (QWidget* widget : shownWidgets(window)) {
        for (const TextRoom& text : textsOf(widget)) {
            // Texts of blanks only are left out; places come from placeOf, so a widget gives the
            // same place in each language.
            if (!text.text.trimmed().isEmpty())
                texts.append({placeOf(widget), text.text});
        }
    }
    return texts;
}

} // namespace screenaudit
