#pragma once

#include "BattleSetup.h"

#include <QAbstractListModel>

namespace torivane::ui {

class BattleModel;

// One army of the battle document as a list: an entry per unit in slot order, shown by its
// readable name, with its unit key as tooltip. It holds no copy of the army.
class ArmyListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // The unit key of an entry.
    static constexpr int UnitKeyRole = Qt::UserRole;

    ArmyListModel(const BattleModel& document, setup::Side side, QObject* parent = nullptr);

    setup::Side side() const { return m_side; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const BattleModel& m_document;
    setup::Side m_side;
};

} // namespace torivane::ui
