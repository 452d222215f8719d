#include "BattleModel.h"

#include <QUndoCommand>

namespace torivane::ui {

using setup::Side;

namespace {

bool sameSlots(const setup::ArmyRoster& a, const setup::ArmyRoster& b) {
    for (std::size_t i = 0; i < setup::SlotCount; ++i) {
        const setup::UnitSlot& x = a.Slots[i];
        const setup::UnitSlot& y = b.Slots[i];
        if (x.UnitKey != y.UnitKey || x.UnitCategory != y.UnitCategory ||
            x.UnitSoldiers != y.UnitSoldiers)
            return false;
    }
    return true;
}

bool sameArmy(const setup::BattleSetup& a, const setup::BattleSetup& b, Side side) {
    return setup::countOf(a, side) == setup::countOf(b, side) &&
           sameSlots(setup::rosterOf(a, side), setup::rosterOf(b, side));
}

bool sameOptions(const setup::BattleSetup& a, const setup::BattleSetup& b) {
    return a.Night == b.Night && a.UnitSizeScale == b.UnitSizeScale &&
           a.RemoveGenerals == b.RemoveGenerals && a.ArmySizeLimit == b.ArmySizeLimit;
}

// Everything the player composes; the general's name, the pending unit and what a generation
// takes are not the player's to undo.
bool sameBattle(const setup::BattleSetup& a, const setup::BattleSetup& b) {
    return a.SelectedMap == b.SelectedMap && a.PlayerFaction == b.PlayerFaction &&
           a.EnemyFaction == b.EnemyFaction && sameOptions(a, b) && sameArmy(a, b, Side::Player) &&
           sameArmy(a, b, Side::Enemy);
}

} // namespace

QString dayNightCaption(const setup::BattleSetup& battle) {
    return battle.Night ? QStringLiteral("Time: Night") : QStringLiteral("Time: Day");
}

QString unitSizeCaption(const setup::BattleSetup& battle) {
    return QStringLiteral("Unit Size: %1%").arg(qRound(battle.UnitSizeScale * 100.0f));
}

QString generalsCaption(const setup::BattleSetup& battle) {
    return battle.RemoveGenerals ? QStringLiteral("Remove Generals: Yes")
                                 : QStringLiteral("Remove Generals: No");
}

// One step of the undo stack: the battle before and after it. Undoing puts back the state
// before, redoing the state after, both as a whole, so that no sequence of steps can leave an
// army out of order, over its limit or with a gap.
class BattleStep final : public QUndoCommand {
public:
    BattleStep(BattleModel& document, const QString& text, BattleModel::State before,
               BattleModel::State after, BattleModel::Scope scope, Side changedSide)
        : QUndoCommand(text)
        , m_document(document)
        , m_before(std::move(before))
        , m_after(std::move(after))
        , m_scope(scope)
        , m_side(changedSide) {}

    void undo() override { m_document.apply(m_before, m_scope, m_side); }
    void redo() override { m_document.apply(m_after, m_scope, m_side); }

private:
    BattleModel& m_document;
    BattleModel::State m_before;
    BattleModel::State m_after;
    BattleModel::Scope m_scope;
    Side m_side;
};

BattleModel::BattleModel(QObject* parent)
    : QObject(parent) {
    setup::applyLoadDefaults(m_battle, std::nullopt);
}

BattleModel::~BattleModel() {
    // The steps refer to this document; they go before its members do.
    m_undo.clear();
}

generation::ComposedBattle BattleModel::composed() const {
    generation::ComposedBattle battle;
    battle.map = &setup::mapOf(m_battle.SelectedMap);
    battle.playerFaction = m_battle.PlayerFaction;
    battle.enemyFaction = m_battle.EnemyFaction;
    for (const Side side : {Side::Player, Side::Enemy}) {
        auto& units = side == Side::Player ? battle.playerUnits : battle.enemyUnits;
        const setup::ArmyRoster& roster = setup::rosterOf(m_battle, side);
        for (int i = 0; i < setup::countOf(m_battle, side); ++i) {
            if (const setup::UnitType* unit =
                    setup::findUnitByKey(roster.Slots[static_cast<std::size_t>(i)].UnitKey))
                units.push_back(unit);
        }
    }
    battle.unitSizeScale = m_battle.UnitSizeScale;
    battle.removeGenerals = m_battle.RemoveGenerals;
    battle.night = m_battle.Night;
    return battle;
}

void BattleModel::applyLoadDefaults(const std::optional<QString>& loginName) {
    // Only the general's name can differ from what a reset left: the rest is the state the
    // document starts in and returns to on a reset.
    m_battle.GeneralName = setup::generalNameFromLogin(loginName);
}

void BattleModel::keepGenerationSnapshot(const setup::BattleSetup& generated) {
    m_battle.PlayerUnitTotal = generated.PlayerUnitTotal;
    m_battle.EnemyUnitTotal = generated.EnemyUnitTotal;
    for (std::size_t i = 0; i < setup::SlotCount; ++i) {
        m_battle.PlayerRoster.Slots[i].ScriptName = generated.PlayerRoster.Slots[i].ScriptName;
        m_battle.EnemyRoster.Slots[i].ScriptName = generated.EnemyRoster.Slots[i].ScriptName;
    }
}

void BattleModel::setScreen(Screen screen) {
    m_battle.UnitPickingEnabled = screen != Screen::Map;
    if (screen == m_screen)
        return;
    m_screen = screen;
    Q_EMIT screenChanged();
}

bool BattleModel::enterArmyScreen() {
    if (m_screen != Screen::Map || m_battle.SelectedMap.isEmpty())
        return false;
    setScreen(Screen::Army);
    return true;
}

void BattleModel::toggleFactionScreen() {
    if (m_screen == Screen::Map)
        return;
    setScreen(m_screen == Screen::Army ? Screen::Faction : Screen::Army);
}

void BattleModel::target(Side side) {
    const bool player = side == Side::Player;
    if (m_battle.TargetIsPlayerArmy == player)
        return;
    m_battle.TargetIsPlayerArmy = player;
    Q_EMIT targetChanged();
}

void BattleModel::push(const QString& text, State next, Scope scope, Side changedSide) {
    if (sameBattle(next.battle, m_battle) && next.screen == m_screen &&
        (scope != Scope::Whole || next.battle.TargetIsPlayerArmy == m_battle.TargetIsPlayerArmy))
        return;
    m_undo.push(new BattleStep(*this, text, current(), std::move(next), scope, changedSide));
}

void BattleModel::apply(const State& state, Scope scope, Side changedSide) {
    const setup::BattleSetup old = m_battle;
    const Screen oldScreen = m_screen;
    const bool armyChanges[2] = {!sameArmy(old, state.battle, Side::Player),
                                 !sameArmy(old, state.battle, Side::Enemy)};

    for (const Side side : {Side::Player, Side::Enemy}) {
        if (armyChanges[side == Side::Player ? 0 : 1])
            Q_EMIT armyAboutToChange(side);
    }
    // The general's name belongs to the window's load, not to the steps.
    const QString generalName = m_battle.GeneralName;
    m_battle = state.battle;
    m_battle.GeneralName = generalName;

    if (scope == Scope::Whole) {
        m_screen = state.screen;
    } else {
        // Only a reset or an opened battle chooses the targeted army; an army's step shows the
        // army it changed.
        m_battle.TargetIsPlayerArmy =
            scope == Scope::Army ? changedSide == Side::Player : old.TargetIsPlayerArmy;
        // A step taken on the map screen is seen there; one taken on the army or faction screen
        // is seen on the screen the player is on, or on the army screen.
        if ((state.screen == Screen::Map) != (oldScreen == Screen::Map))
            m_screen = state.screen;
    }
    m_battle.UnitPickingEnabled = m_screen != Screen::Map;

    for (const Side side : {Side::Player, Side::Enemy}) {
        if (armyChanges[side == Side::Player ? 0 : 1])
            Q_EMIT armyChanged(side);
    }
    if (old.SelectedMap != m_battle.SelectedMap)
        Q_EMIT mapChanged();
    if (old.PlayerFaction != m_battle.PlayerFaction || old.EnemyFaction != m_battle.EnemyFaction)
        Q_EMIT factionsChanged();
    if (!sameOptions(old, m_battle))
        Q_EMIT optionsChanged();
    if (old.TargetIsPlayerArmy != m_battle.TargetIsPlayerArmy)
        Q_EMIT targetChanged();
    if (oldScreen != m_screen)
        Q_EMIT screenChanged();
}

BattleModel::AddResult BattleModel::addUnit(const setup::UnitType& unit) {
    if (!m_battle.UnitPickingEnabled)
        return AddResult::NotPicking;
    State next = current();
    setup::setPendingUnit(next.battle, unit);
    const Side side = setup::targetedSide(next.battle);
    if (!setup::addPendingUnit(next.battle)) {
        Q_EMIT armyFull(side);
        return AddResult::Full;
    }
    push(QStringLiteral("Add %1").arg(setup::toQString(unit.ReadableName)), std::move(next),
         Scope::Army, side);
    return AddResult::Added;
}

void BattleModel::removeUnits(Side side, const std::vector<int>& positions) {
    State next = current();
    const int removed = setup::removeUnits(next.battle, side, positions);
    if (removed == 0)
        return;
    QString text;
    if (removed == 1) {
        const auto& slot = setup::rosterOf(m_battle, side).Slots;
        int position = -1;
        for (const int p : positions) {
            if (p >= 0 && p < setup::countOf(m_battle, side))
                position = p;
        }
        const setup::UnitType* unit =
            setup::findUnitByKey(slot[static_cast<std::size_t>(position)].UnitKey);
        text = QStringLiteral("Remove %1")
                   .arg(unit ? setup::toQString(unit->ReadableName) : QStringLiteral("a unit"));
    } else {
        text = QStringLiteral("Remove %1 units").arg(removed);
    }
    push(text, std::move(next), Scope::Army, side);
}

void BattleModel::clearArmy(Side side) {
    std::vector<int> all;
    for (int i = 0; i < setup::countOf(m_battle, side); ++i)
        all.push_back(i);
    State next = current();
    if (setup::removeUnits(next.battle, side, all) == 0)
        return;
    push(side == Side::Player ? QStringLiteral("Remove all units of your army")
                              : QStringLiteral("Remove all units of the enemy army"),
         std::move(next), Scope::Army, side);
}

void BattleModel::chooseMap(const QString& caption) {
    if (m_screen != Screen::Map)
        return;
    State next = current();
    next.battle.SelectedMap = caption;
    push(caption.isEmpty() ? QStringLiteral("Choose no map")
                           : QStringLiteral("Choose the map %1").arg(caption),
         std::move(next), Scope::Options);
}

void BattleModel::chooseFaction(Side side, const QString& key) {
    State next = current();
    (side == Side::Player ? next.battle.PlayerFaction : next.battle.EnemyFaction) = key;
    const setup::FactionType* faction = setup::findFaction(key);
    const QString name =
        faction ? setup::toQString(faction->ReadableName) : QStringLiteral("no faction");
    push(side == Side::Player ? QStringLiteral("Choose %1 for your army").arg(name)
                              : QStringLiteral("Choose %1 for the enemy").arg(name),
         std::move(next), Scope::Options);
}

void BattleModel::toggleNight() {
    State next = current();
    next.battle.Night = !next.battle.Night;
    push(dayNightCaption(next.battle), std::move(next), Scope::Options);
}

void BattleModel::stepUnitSize() {
    State next = current();
    next.battle.UnitSizeScale = setup::nextUnitSizeScale(next.battle.UnitSizeScale);
    push(unitSizeCaption(next.battle), std::move(next), Scope::Options);
}

void BattleModel::toggleGenerals() {
    State next = current();
    const setup::TrimResult trimmed =
        setup::setRemoveGenerals(next.battle, !next.battle.RemoveGenerals);
    push(generalsCaption(next.battle), std::move(next), Scope::Options);
    if (trimmed.playerTrimmed || trimmed.enemyTrimmed)
        Q_EMIT armyTrimmed();
}

void BattleModel::openBattle(const generation::ComposedBattle& battle, const QString& name) {
    State next = current();
    setup::BattleSetup& b = next.battle;
    setup::clearRosters(b);
    b.SelectedMap =
        setup::toQString(battle.map ? battle.map->Caption : setup::BattleMap[0].Caption);
    b.PlayerFaction = battle.playerFaction;
    b.EnemyFaction = battle.enemyFaction;
    b.UnitSizeScale = battle.unitSizeScale;
    b.Night = battle.night;
    setup::setRemoveGenerals(b, battle.removeGenerals);
    b.UnitPickingEnabled = true;
    for (const Side side : {Side::Player, Side::Enemy}) {
        b.TargetIsPlayerArmy = side == Side::Player;
        for (const setup::UnitType* unit :
             side == Side::Player ? battle.playerUnits : battle.enemyUnits) {
            setup::setPendingUnit(b, *unit);
            setup::addPendingUnit(b);
        }
    }
    b.TargetIsPlayerArmy = true;
    next.screen = Screen::Army;
    push(QStringLiteral("Open %1").arg(name), std::move(next), Scope::Whole);
}

void BattleModel::reset() {
    State next = current();
    setup::applyLoadDefaults(next.battle, std::nullopt);
    setup::clearRosters(next.battle);
    next.battle.SelectedMap.clear();
    next.battle.PlayerFaction.clear();
    next.battle.EnemyFaction.clear();
    next.battle.Night = false;
    next.screen = Screen::Map;
    push(QStringLiteral("Reset"), std::move(next), Scope::Whole);
}

} // namespace torivane::ui
