#pragma once

#include "BattleReader.h"
#include "BattleSetup.h"
#include "Tables.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <vector>

namespace torivane::ui {

// The wizard's three screens.
enum class Screen { Map, Army, Faction };

// The captions of the option buttons for a battle: the window shows them, and the undo steps of
// the options are named after them.
QString dayNightCaption(const setup::BattleSetup& battle);
QString unitSizeCaption(const setup::BattleSetup& battle);
QString generalsCaption(const setup::BattleSetup& battle);

// The battle being composed and the wizard's place in it: the one owner of both. The window is a
// view of it: it shows what the document holds and asks the document for every change. Each
// change to the battle is one step on the undo stack; going from screen to screen and choosing
// the targeted army are not steps.
class BattleModel : public QObject {
    Q_OBJECT

public:
    explicit BattleModel(QObject* parent = nullptr);
    ~BattleModel() override;

    const setup::BattleSetup& battle() const { return m_battle; }
    Screen screen() const { return m_screen; }
    QUndoStack& undoStack() { return m_undo; }

    // The battle as it would be saved: the map, both factions, both armies in order and the
    // options.
    generation::ComposedBattle composed() const;

    // --- What the window's load sets; not steps.
    // The load defaults of the record, the general's name among them.
    void applyLoadDefaults(const std::optional<QString>& loginName);

    // What a generation took into its copy of the record: the totals and the script names. Not
    // a step: nothing the player composes changes.
    void keepGenerationSnapshot(const setup::BattleSetup& generated);

    // --- Navigation; not steps.
    // From the map screen to the army screen, once a map is chosen. False without a map.
    bool enterArmyScreen();
    // Between the army and the faction screen.
    void toggleFactionScreen();
    // The army that unit pictures add to.
    void target(setup::Side side);

    // --- Steps.
    enum class AddResult { Added, Full, NotPicking };
    // Adds one unit of this type to the targeted army, unless it is full or no screen picks
    // units.
    AddResult addUnit(const setup::UnitType& unit);
    // Takes the units at these positions out of one army; the others move up in their order.
    void removeUnits(setup::Side side, const std::vector<int>& positions);
    // Takes every unit out of one army.
    void clearArmy(setup::Side side);
    void chooseMap(const QString& caption);
    // An empty key chooses no faction.
    void chooseFaction(setup::Side side, const QString& key);
    void toggleNight();
    void stepUnitSize();
    // Removes the generals or brings them back; bringing them back drops the 20th unit of each
    // army that has one, which armyTrimmed() announces.
    void toggleGenerals();
    // Puts a whole battle on the army screen, as one step named after `name`.
    void openBattle(const generation::ComposedBattle& battle, const QString& name);
    // Starts over on the map screen with the load defaults and no map, factions or units.
    void reset();

Q_SIGNALS:
    void screenChanged();
    void mapChanged();
    void targetChanged();
    void factionsChanged();
    // Around every change of one army's units, for views that show them.
    void armyAboutToChange(torivane::setup::Side side);
    void armyChanged(torivane::setup::Side side);
    // The time of day, the unit size or the generals option, with the army size limit.
    void optionsChanged();
    // A unit was refused because the targeted army is full.
    void armyFull(torivane::setup::Side side);
    // Bringing the generals back dropped the 20th unit of at least one army.
    void armyTrimmed();

private:
    friend class BattleStep;

    // How much of a remembered state a step puts back.
    enum class Scope {
        Options, // the battle; the screen only when it went back to or on from the map
        Army,    // the same, and the changed army becomes the targeted one
        Whole,   // everything, the screen and the targeted army included
    };
    struct State {
        setup::BattleSetup battle;
        Screen screen = Screen::Map;
    };

    State current() const { return {m_battle, m_screen}; }
    void push(const QString& text, State next, Scope scope, setup::Side changedSide = {});
    void apply(const State& state, Scope scope, setup::Side changedSide);
    void setScreen(Screen screen);

    setup::BattleSetup m_battle;
    Screen m_screen = Screen::Map;
    QUndoStack m_undo;
};

} // namespace torivane::ui
