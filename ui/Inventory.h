#pragma once

#include <QString>

#include <span>
#include <string_view>

class QWidget;

namespace torivane::ui {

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
    std::string_view text;        // a label's caption, or a side picture's image resource
    int left, top, width, height; // a line's two ends instead: x1, y1, x2, y2
    bool visibleAtCreation;
    bool underlined = false;
    std::string_view tooltip = {};
};

// Every control of the main window in the order the window creates them.
std::span<const ControlRow> controlInventory();

// Creates the controls of the inventory as children of `form`, each with its name as
// objectName, its text, geometry, look and visibility at creation.
void createControls(QWidget& form);

// The unit picture's resource path for a picture control.
QString unitArtPath(std::string_view picture);

} // namespace torivane::ui
