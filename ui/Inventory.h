#pragma once

#include "Tables.h"

#include <QString>

#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace torivane::ui {

class Artwork;

// Positions and sizes are kept in twips, as designed: 15 twips make one pixel at 96 dpi.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

enum class Kind { DropDown, List, Label, Picture, Line };

enum class Look {
    Plain,        // drop-downs and lists in their default colours
    DarkDropDown, // white text on black
    Button,       // bold white on black, centred, framed; every clickable label
    Heading,      // bold black on the paper, centred
    Note,         // bold black on the paper, left-aligned and wrapped
    Crest,        // a side picture, stretched to its size
    FramedCrest,  // the same with the single-line border of the targeted side
    UnitPicture,  // a unit portrait, unscaled, with a thin frame
};

struct ControlRow {
    std::string_view name;
    Kind kind;
    Look look;
    double pointSize;
    std::string_view text;        // a label's caption, or a side picture's name in the artwork
    int left, top, width, height; // a line's two ends instead: x1, y1, x2, y2
    bool visibleAtCreation;
    bool underlined = false;
    std::string_view tooltip = {};
    std::string_view accessibleName = {}; // for a picture; a label is known by its caption
};

// Every control of the main window in the order the window creates them.
std::span<const ControlRow> controlInventory();

// Makes the application's default font, which message boxes use, fall back to a sans-serif
// face where the system's own is missing (as under Wine), like the window's fonts do.
void useSansSerifDefaultFont();

// The unit pictures from top left to bottom right, row by row: the order in which the window
// creates them and the keyboard visits them.
std::vector<const setup::UnitType*> unitPicturesInScreenOrder();

// Creates the controls of the inventory and the unit pictures as children of `form`, each with
// its name as objectName, its text, geometry, look and visibility at creation.
void createControls(QWidget& form, Artwork& artwork);

} // namespace torivane::ui
