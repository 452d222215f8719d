#pragma once

#include "Artwork.h"

#include <QColor>
#include <QLabel>
#include <QListWidget>
#include <QString>

#include <string_view>

namespace torivane::ui {

// A label that reports a click: a press and release of the left button inside it. Made
// activatable, it also takes the focus from the keyboard (Tab), shows a focus mark in the given
// colour, and reports Enter and Space as a click and the arrow keys as a wish to move on.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void makeActivatable(const QColor& focusMark, int markWidth);
    bool isActivatable() const { return m_focusMark.isValid(); }
    // Draws a single-line border of this colour around the label.
    void setBorderColour(const QColor& colour) { m_border = colour; }
    // What assistive technology announces: the caption, unless a name is given.
    QString readableName() const { return m_readableName.isEmpty() ? text() : m_readableName; }
    void setReadableName(const QString& name) { m_readableName = name; }

Q_SIGNALS:
    void clicked();
    void arrowPressed(Qt::Key key);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void paintFocusMark(QPainter& painter) const;

private:
    bool m_pressed = false;
    QColor m_focusMark;
    int m_markWidth = 0;
    QColor m_border;
    QString m_readableName;
};

// Makes every activatable label known to assistive technology as a button with its readable
// name, which it can press, and every other clickable label as text. Installed once; it costs
// nothing until a screen reader asks.
void installAccessibility();

// An army list. The player selects entries (several at once with Shift and Ctrl) and removes
// them with Delete or Backspace, with a double click on one, or through the context menu,
// which also removes them all.
class ArmyList : public QListWidget {
    Q_OBJECT

public:
    explicit ArmyList(QWidget* parent = nullptr);
    ~ArmyList() override;

    QAction* removeSelectedAction() const { return m_removeSelected; }
    QAction* removeAllAction() const { return m_removeAll; }

Q_SIGNALS:
    // The positions of the entries to remove, in ascending order; never empty.
    void removeRequested(const QList<int>& positions);

private:
    void requestRemoval(QList<int> positions);
    void updateActions();

    QAction* m_removeSelected;
    QAction* m_removeAll;
};

// A clickable picture of the artwork, drawn from the image that the artwork makes for the
// screen's scale. Unscaled pictures keep the picture's own size; stretched ones fill the
// control inside its border.
class PictureLabel : public ClickableLabel {
    Q_OBJECT

public:
    enum class Fit { Unscaled, Stretch };

    PictureLabel(Artwork& artwork, std::string_view art, Fit fit, QWidget* parent = nullptr);

    // The picture's name in the artwork.
    std::string_view art() const { return m_art; }
    // Shows or removes the thin single-line border.
    void setBorder(bool on);
    bool hasBorder() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork& m_artwork;
    std::string_view m_art;
    Fit m_fit;
};

} // namespace torivane::ui
