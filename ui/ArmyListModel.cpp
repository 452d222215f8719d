#include "ArmyListModel.h"

#include "BattleModel.h"

#include "Tables.h"

namespace torivane::ui {

ArmyListModel::ArmyListModel(const BattleModel& document, setup::Side side, QObject* parent)
    : QAbstractListModel(parent)
    , m_document(document)
    , m_side(side) {
    connect(&document, &BattleModel::armyAboutToChange, this, [this](setup::Side changed) {
        if (changed == m_side)
            beginResetModel();
    });
    connect(&document, &BattleModel::armyChanged, this, [this](setup::Side changed) {
        if (changed == m_side)
            endResetModel();
    });
}

int ArmyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : setup::countOf(m_document.battle(), m_side);
}

QVariant ArmyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QString& key = setup::rosterOf(m_document.battle(), m_side)
                             .Slots[static_cast<std::size_t>(index.row())]
                             .UnitKey;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const setup::UnitType* unit = setup::findUnitByKey(key);
        return unit ? setup::toQString(unit->ReadableName) : key;
    }
    case Qt::ToolTipRole:
    case UnitKeyRole:
        return key;
    default:
        return {};
    }
}

} // namespace torivane::ui
