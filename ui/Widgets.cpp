#include "Widgets.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace torivane::ui {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void ClickableLabel::makeActivatable(const QColor& focusMark, int markWidth) {
    m_focusMark = focusMark;
    m_markWidth = markWidth;
    // Reached with Tab; a mouse click acts without moving the focus.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    if (!m_focusMark.isValid() || event->modifiers() & ~Qt::KeypadModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Q_EMIT clicked();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        Q_EMIT arrowPressed(static_cast<Qt::Key>(event->key()));
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

bool ClickableLabel::event(QEvent* event) {
    // A label that takes the focus builds a rich-text document for its caption when it is
    // polished, to let the caption be selected. A caption here is plain text to press, not to
    // select: drawing it as plain text spares a document per button.
    if (event->type() == QEvent::Polish && isActivatable())
        return QFrame::event(event);
    return QLabel::event(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!m_border.isValid() && !hasFocus())
        return;
    QPainter painter(this);
    if (m_border.isValid()) {
        painter.setPen(m_border);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    paintFocusMark(painter);
}

void ClickableLabel::paintFocusMark(QPainter& painter) const {
    if (!hasFocus() || !m_focusMark.isValid())
        return;
    painter.setClipping(false);
    QPen pen(m_focusMark, m_markWidth, m_markWidth > 1 ? Qt::SolidLine : Qt::DotLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = 2 + m_markWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

namespace {

// A label that acts on a click is a button to assistive technology; any other is text.
class LabelAccessible final : public QAccessibleWidget {
public:
    explicit LabelAccessible(ClickableLabel* label)
        : QAccessibleWidget(label) {}

    QAccessible::Role role() const override {
        return label()->isActivatable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return label()->readableName();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return label()->isActivatable() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && label()->isActivatable())
            Q_EMIT label()->clicked();
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* accessibleLabel(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickableLabel*>(object);
    return label ? new LabelAccessible(label) : nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleLabel);
        return true;
    }();
    Q_UNUSED(installed);
}

ArmyList::ArmyList(QWidget* parent)
    : QListWidget(parent)
    , m_removeSelected(new QAction(QStringLiteral("Remove unit"), this))
    , m_removeAll(new QAction(QStringLiteral("Remove all units"), this)) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setToolTip(QStringLiteral("Select units and press Delete to remove them, or double-click "
                              "a unit. Right-click for more."));
    m_removeSelected->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    m_removeSelected->setShortcutContext(Qt::WidgetShortcut);
    addAction(m_removeSelected);
    addAction(m_removeAll);
    connect(m_removeSelected, &QAction::triggered, this, [this] {
        QList<int> positions;
        for (const QModelIndex& index : selectionModel()->selectedRows())
            positions << index.row();
        requestRemoval(positions);
    });
    connect(m_removeAll, &QAction::triggered, this, [this] {
        QList<int> positions;
        for (int i = 0; i < count(); ++i)
            positions << i;
        requestRemoval(positions);
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { requestRemoval({row(item)}); });
    connect(this, &QListWidget::itemSelectionChanged, this, &ArmyList::updateActions);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ArmyList::updateActions);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ArmyList::updateActions);
    connect(model(), &QAbstractItemModel::modelReset, this, &ArmyList::updateActions);
    updateActions();
}

ArmyList::~ArmyList() {
    // The list's model outlives this part of the object and reports its rows going.
    disconnect(model(), nullptr, this, nullptr);
}

void ArmyList::requestRemoval(QList<int> positions) {
    positions.removeAll(-1);
    if (positions.isEmpty())
        return;
    std::sort(positions.begin(), positions.end());
    Q_EMIT removeRequested(positions);
}

void ArmyList::updateActions() {
    m_removeSelected->setEnabled(!selectedItems().isEmpty());
    m_removeAll->setEnabled(count() > 0);
}

PictureLabel::PictureLabel(Artwork& artwork, std::string_view art, Fit fit, QWidget* parent)
    : ClickableLabel(parent)
    , m_artwork(artwork)
    , m_art(art)
    , m_fit(fit) {
    setLineWidth(1);
}

void PictureLabel::setBorder(bool on) {
    setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

bool PictureLabel::hasBorder() const {
    return frameShape() == QFrame::Box;
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    const QRect area = contentsRect();
    // The artwork hands out the image made for this size and scale: drawn pixel for pixel.
    const qreal ratio = devicePixelRatioF();
    const QImage image = m_fit == Fit::Unscaled ? m_artwork.image(m_art, ratio)
                                                : m_artwork.image(m_art, area.size(), ratio);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setClipRect(area);
    drawPicture(painter, area.topLeft(), image);
    paintFocusMark(painter);
}

} // namespace torivane::ui
