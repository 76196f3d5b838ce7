#pragma once
// A row of widgets that goes on onto further rows when the room is too
// narrow for all of them, each row at least rowHeight high with its widgets
// centred in it. A tool bar in it narrows to its widest widget.
#include <QLayout>
#include <QList>

class TWrappingRow : public QLayout {
public:
    TWrappingRow(QWidget* parent, int rowHeight, int spacing);
    ~TWrappingRow() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (placing them when place is set) and
    // returns the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_rowHeight;
    int m_spacing;
};
