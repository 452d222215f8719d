#pragma once

#include "BattleSetup.h"
#include "RandomSource.h"
#include "Services.h"
#include "Tables.h"

#include <QWidget>

class QComboBox;

namespace torivane::ui {

class ArmyList;
class Artwork;
class ClickableLabel;
class PictureLabel;

// What the window needs from outside: the platform's services and the data folder.
struct WindowServices {
    platform::MessageBoxes& messages;
    platform::FileManager& fileManager;
    platform::LoginNameSource& login;
    platform::RandomSource& random;
    QString dataFolder;
};

// The tool's one window: the map, army and faction screens of the wizard on a fixed-size
// client area. The battle being composed lives in the BattleSetup it is given; the window
// holds the rest of the wizard's state in its controls.
class FormMain : public QWidget {
    Q_OBJECT

public:
    FormMain(setup::BattleSetup& setup, const WindowServices& services, Artwork& artwork,
             QWidget* parent = nullptr);

    // Leaves the map screen for the army screen.
    void Show2();
    // Adds the pending unit to the targeted army, if it has room.
    void AddUnit();

    // Centres the window on its screen, then moves it 200 twips to the left, as it does
    // each time it is loaded; its top-left corner stays on the screen (windowPlacement).
    void placeOnScreen();

Q_SIGNALS:
    // The player asked to start over; the owner recreates the window.
    void resetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void load();
    void connectHandlers();

    void continueClicked();
    void facClicked();
    void sidePictureClicked(setup::Side side);
    void unitPictureClicked(const setup::UnitType& unit);
    void dayNightClicked();
    void unitSizeClicked();
    void generalsClicked();
    void aboutClicked();
    void nextClicked();
    void lastBattleClicked();
    void removeUnits(setup::Side side, const QList<int>& positions);

    void orderFocusChain();
    void focusNeighbour(const setup::UnitType& from, Qt::Key key);

    QString counterCaption() const;
    ArmyList* listOf(setup::Side side) const;

    template <typename T>
    T* control(const char* name) const;

    setup::BattleSetup& m_setup;
    WindowServices m_services;
    Artwork& m_artwork;

    QComboBox* m_comboList;
    QComboBox* m_comboFaction1;
    QComboBox* m_comboFaction2;
    ArmyList* m_listGood;
    ArmyList* m_listBad;
    ClickableLabel* m_labelWho;
    ClickableLabel* m_labelFac;
    ClickableLabel* m_labelTip;
    ClickableLabel* m_labelDayNight;
    ClickableLabel* m_labelUnitsize;
    ClickableLabel* m_labelGens;
    PictureLabel* m_imageYou;
    PictureLabel* m_imageEnemy;
};

} // namespace torivane::ui
