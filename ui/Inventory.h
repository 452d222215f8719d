#pragma once

#include "Tables.h"

#include <QString>

#include <array>
#include <span>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace torivane::ui {

class Artwork;
class ArmyList;
class Button;
class PictureButton;

// Positions and sizes are kept in twips, as designed: 15 twips make one pixel at 96 dpi.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

enum class Kind { DropDown, List, Label, Button, Picture, Line };

enum class Look {
    Plain,        // drop-downs and lists in their default colours
    DarkDropDown, // white text on black
    Button,       // bold white on black, centred, framed; every button
    Heading,      // bold black on the paper, centred
    Note,         // bold black on the paper, left-aligned and wrapped
    Crest,        // a side picture, stretched to its size
    FramedCrest,  // the same with the single-line border of the targeted side
};

// Every control of the window but the unit pictures, in the order the window creates them.
enum class ControlId {
    ComboFaction2,
    ComboFaction1,
    ListBad,
    ComboList,
    ListGood,
    LabelTip3,
    Line6,
    LabelGens,
    LabelUnitsize,
    LabelReset,
    Line4,
    LabelDayNight,
    LabelAbout,
    LabelFac,
    LabelEF,
    LabelYF,
    Line2,
    Line1,
    LabelNext,
    LabelTip2,
    LabelTip,
    LabelWho,
    Line3,
    ImageEnemy,
    LabelEnemy,
    LabelYou,
    ImageYou,
    LabelContinue,
    LabelSelectText,
    LabelLastBattle,
    LabelOpenBattle,
    LabelSaveBattle,
    LabelMap,
    LabelStrength,
    LabelDataFolder,
    LabelRandomBattle,
    LabelRandomArmy,
    LabelCopyCode,
    LabelFolder,
    LabelYourClan,
    LabelEnemyClan,
    ComboLanguage,
    LabelBattleCard,
    Count
};
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(ControlId::Count);

struct ControlRow {
    ControlId id;
    std::string_view name;
    Kind kind;
    Look look;
    double pointSize;
    std::string_view text;        // a caption, or a side picture's name in the artwork
    int left, top, width, height; // a line's two ends instead: x1, y1, x2, y2
    bool visibleAtCreation;
    bool underlined = false;
    std::string_view tooltip = {};
    std::string_view accessibleName = {}; // for a picture or a drop-down; a button is known by
                                          // its caption
};

// Every control of the window but the unit pictures, in the order the window creates them.
std::span<const ControlRow> controlInventory();
// The inventory's row of one control.
const ControlRow& inventoryRow(ControlId id);

// The place of one unit picture on the window, in twips: the pictures stand in rows of this
// height, each picture this wide.
inline constexpr int UnitPictureWidth = 990;
inline constexpr int UnitPictureHeight = 1800;

// The controls of one window, as the inventory creates them.
struct Controls {
    std::array<QWidget*, ControlCount> all{};
    QWidget* operator[](ControlId id) const { return all[static_cast<std::size_t>(id)]; }

    QComboBox* ComboList = nullptr;
    QComboBox* ComboFaction1 = nullptr;
    QComboBox* ComboFaction2 = nullptr;
    QComboBox* ComboLanguage = nullptr;
    ArmyList* ListGood = nullptr;
    ArmyList* ListBad = nullptr;
    QLabel* LabelWho = nullptr;
    QLabel* LabelTip = nullptr;
    QLabel* LabelYou = nullptr;
    QLabel* LabelEnemy = nullptr;
    QLabel* LabelMap = nullptr;
    QLabel* LabelStrength = nullptr;
    QLabel* LabelFolder = nullptr;
    QLabel* LabelYourClan = nullptr;
    QLabel* LabelEnemyClan = nullptr;
    Button* LabelContinue = nullptr;
    Button* LabelLastBattle = nullptr;
    Button* LabelOpenBattle = nullptr;
    Button* LabelSaveBattle = nullptr;
    Button* LabelDataFolder = nullptr;
    Button* LabelRandomBattle = nullptr;
    Button* LabelRandomArmy = nullptr;
    Button* LabelCopyCode = nullptr;
    Button* LabelBattleCard = nullptr;
    Button* LabelFac = nullptr;
    Button* LabelNext = nullptr;
    Button* LabelDayNight = nullptr;
    Button* LabelUnitsize = nullptr;
    Button* LabelGens = nullptr;
    Button* LabelReset = nullptr;
    Button* LabelAbout = nullptr;
    PictureButton* ImageYou = nullptr;
    PictureButton* ImageEnemy = nullptr;

    struct UnitPicture {
        const setup::UnitType* unit;
        PictureButton* picture;
    };
    // From top left to bottom right, row by row.
    std::vector<UnitPicture> unitPictures;
};

// Makes the application's default font, which message boxes use, fall back to a sans-serif
// face where the system's own is missing (as under Wine), like the window's fonts do.
void useSansSerifDefaultFont();

// The unit pictures from top left to bottom right, row by row: the order in which the window
// creates them and the keyboard visits them.
std::vector<const setup::UnitType*> unitPicturesInScreenOrder();

// Creates the controls of the inventory and the unit pictures as children of `form`, each with
// its name as objectName, its text, geometry, look and visibility at creation.
// The scripts of the texts the window shows: the inventory's faces cover Latin, Greek and
// Cyrillic; for the others (Japanese, Chinese), characters come from whatever face the system
// has for them.
enum class Scripts { Covered, Fallback };

Controls createControls(QWidget& form, Artwork& artwork, Scripts scripts = Scripts::Covered);

} // namespace torivane::ui
