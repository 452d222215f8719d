#include "Screens.h"

#include <QWidget>

#include <array>

namespace torivane::ui {

namespace {

enum Visibility { Hidden, Shown, IfPlayerTargeted, IfEnemyTargeted };

struct ScreenRow {
    const char* control;
    Visibility map;
    Visibility army;
    Visibility faction;
};

// Which controls each screen shows. LabelAbout, LabelTip, the unit pictures and the lines
// show on every screen and are not listed.
constexpr std::array<ScreenRow, 23> ScreenTable{{
    {"ComboList", Shown, Hidden, Hidden},
    {"LabelLastBattle", Shown, Hidden, Hidden},
    {"LabelSelectText", Shown, Hidden, Hidden},
    {"LabelContinue", Shown, Hidden, Hidden},
    {"LabelTip3", Shown, Hidden, Hidden},
    {"LabelTip2", Shown, Hidden, Hidden},
    {"LabelFac", Hidden, Shown, Shown},
    {"LabelNext", Hidden, Shown, Shown},
    {"LabelDayNight", Hidden, Shown, Shown},
    {"LabelUnitsize", Hidden, Shown, Shown},
    {"LabelGens", Hidden, Shown, Shown},
    {"LabelReset", Hidden, Shown, Shown},
    {"LabelYF", Hidden, Shown, Shown},
    {"LabelEF", Hidden, Shown, Shown},
    {"ComboFaction1", Hidden, Hidden, Shown},
    {"ComboFaction2", Hidden, Hidden, Shown},
    {"LabelWho", Hidden, Shown, Hidden},
    {"LabelYou", Hidden, Shown, Hidden},
    {"ImageYou", Hidden, Shown, Hidden},
    {"LabelEnemy", Hidden, Shown, Hidden},
    {"ImageEnemy", Hidden, Shown, Hidden},
    {"ListGood", Hidden, IfPlayerTargeted, Hidden},
    {"ListBad", Hidden, IfEnemyTargeted, Hidden},
}};

bool visible(Visibility rule, bool playerTargeted) {
    switch (rule) {
    case Hidden:
        return false;
    case Shown:
        return true;
    case IfPlayerTargeted:
        return playerTargeted;
    case IfEnemyTargeted:
        return !playerTargeted;
    }
    return false;
}

} // namespace

void showScreen(QWidget& form, Screen screen, bool playerTargeted) {
    for (const ScreenRow& row : ScreenTable) {
        QWidget* control = form.findChild<QWidget*>(QLatin1String(row.control));
        if (!control)
            continue;
        const Visibility rule =
            screen == Screen::Map ? row.map : (screen == Screen::Army ? row.army : row.faction);
        control->setVisible(visible(rule, playerTargeted));
    }
}

} // namespace torivane::ui
