#include "BattleCardPreview.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace torivane::ui {

BattleCardPreview::BattleCardPreview(const QImage& card, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("BattleCardPreview"));
    setWindowTitle(tr("Battle Card"));

    // Half the card's size fits beside the window on any screen; the picture keeps the card's
    // own pixels per inch, so that it stays sharp on a high-dpi screen.
    const qreal ratio = card.devicePixelRatio();
    const QSize shown = card.deviceIndependentSize().toSize() / 2;
    QImage half = card.scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    half.setDevicePixelRatio(ratio);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("CardPicture"));
    picture->setPixmap(QPixmap::fromImage(half));
    picture->setFixedSize(shown);
    picture->setAccessibleName(tr("The battle card"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("CardCopy"));
    QPushButton* save = buttons->addButton(tr("Save\u2026"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("CardSave"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("CardClose"));
    copy->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &BattleCardPreview::copyRequested);
    connect(save, &QPushButton::clicked, this, &BattleCardPreview::saveRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    copy->setFocus();
}

} // namespace torivane::ui
