#include "Inventory.h"

#include "Widgets.h"

#include "Tables.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <array>
#include <utility>

namespace torivane::ui {

namespace {

constexpr double Small = 9.75;
constexpr double Medium = 12.0;
constexpr double Large = 13.5;

// The credit note: the second sentence is pushed to its own line by the run of spaces.
constexpr std::string_view CreditNote =
    "Thanks to Hanzo Kaneda for the extra units.                                        "
    "Units in the game may not resemble the final product of the game's maker.";

constexpr ControlRow Inventory[] = {
    {ControlId::ComboFaction2, "ComboFaction2", Kind::DropDown, Look::DarkDropDown, Medium, "",
     5880, 4680, 2655, 420, false},
    {ControlId::ComboFaction1, "ComboFaction1", Kind::DropDown, Look::DarkDropDown, Medium, "",
     5880, 3840, 2655, 420, false},
    {ControlId::ListBad, "ListBad", Kind::List, Look::Plain, Small, "", 5760, 9360, 3615, 3870,
     false},
    {ControlId::ComboList, "ComboList", Kind::DropDown, Look::DarkDropDown, Small, "", 5880, 4080,
     2655, 360, true},
    {ControlId::ListGood, "ListGood", Kind::List, Look::Plain, Small, "", 5400, 2640, 3615, 3870,
     false},
    {ControlId::LabelTip3, "LabelTip3", Kind::Label, Look::Note, Large,
     "Select a Battle Map from the drop-down box, and then select continue to go to the next "
     "step..",
     480, 2400, 4095, 2055, true},
    {ControlId::Line6, "Line6", Kind::Line, Look::Plain, 0, "", 9600, 3720, 10560, 3720, true},
    {ControlId::LabelGens, "LabelGens", Kind::Button, Look::Button, Medium, "Remove Generals: No",
     120, 5760, 3015, 495, false},
    {ControlId::LabelUnitsize, "LabelUnitsize", Kind::Button, Look::Button, Large,
     "Unit Size: 100%", 120, 4920, 2655, 495, false},
    {ControlId::LabelReset, "LabelReset", Kind::Button, Look::Button, Large, "Reset", 120, 7200,
     2415, 495, false},
    {ControlId::Line4, "Line4", Kind::Line, Look::Plain, 0, "", 10560, 5520, 17400, 5520, true},
    {ControlId::LabelDayNight, "LabelDayNight", Kind::Button, Look::Button, Large, "Time: Day",
     5760, 8280, 2895, 495, false},
    {ControlId::LabelAbout, "LabelAbout", Kind::Button, Look::Button, Large, "About", 120, 8280,
     2415, 495, true},
    {ControlId::LabelFac, "LabelFac", Kind::Button, Look::Button, Large, "Select Factions", 5760,
     7200, 2895, 495, false},
    {ControlId::LabelEF, "LabelEF", Kind::Label, Look::Heading, Small, "ENEMY FACTION", 6240, 4320,
     2055, 375, false},
    {ControlId::LabelYF, "LabelYF", Kind::Label, Look::Heading, Small, "YOUR FACTION", 6240, 3480,
     2055, 375, false},
    {ControlId::Line2, "Line2", Kind::Line, Look::Plain, 0, "", 10560, 3720, 10560, 5520, true},
    {ControlId::Line1, "Line1", Kind::Line, Look::Plain, 0, "", 9600, 1920, 9600, 3720, true},
    {ControlId::LabelNext, "LabelNext", Kind::Button, Look::Button, Large, "Continue", 12720, 8280,
     2415, 495, false},
    {ControlId::LabelTip2, "LabelTip2", Kind::Label, Look::Note, Large, CreditNote, 11280, 5880,
     4455, 2175, true},
    {ControlId::LabelTip, "LabelTip", Kind::Label, Look::Note, Large, "", 10920, 5880, 4095, 2175,
     true},
    {ControlId::LabelWho, "LabelWho", Kind::Label, Look::Heading, Large, "", 5280, 2040, 3855, 375,
     false, true, "Army size, excluding the General"},
    {ControlId::Line3, "Line3", Kind::Line, Look::Plain, 0, "", 9600, 1920, -840, 1920, true},
    {ControlId::ImageEnemy,
     "ImageEnemy",
     Kind::Picture,
     Look::Crest,
     0,
     "crest_enemy",
     3120,
     2520,
     1515,
     1515,
     false,
     false,
     {},
     "Enemy army"},
    {ControlId::LabelEnemy, "LabelEnemy", Kind::Label, Look::Heading, Large, "ENEMY", 3120, 2160,
     1455, 375, false},
    {ControlId::LabelYou, "LabelYou", Kind::Label, Look::Heading, Large, "YOU", 840, 2160, 1455,
     375, false},
    {ControlId::ImageYou,
     "ImageYou",
     Kind::Picture,
     Look::FramedCrest,
     0,
     "crest_you",
     840,
     2520,
     1515,
     1515,
     false,
     false,
     {},
     "Your army"},
    {ControlId::LabelContinue, "LabelContinue", Kind::Button, Look::Button, Small, "Continue", 6120,
     5400, 2295, 375, true},
    {ControlId::LabelSelectText, "LabelSelectText", Kind::Label, Look::Heading, Large,
     "Select a Battle Map", 5640, 3360, 3135, 375, true},
    {ControlId::LabelLastBattle, "LabelLastBattle", Kind::Button, Look::Button, Small,
     "Last Battle", 6120, 5910, 2295, 375, true},
    {ControlId::LabelOpenBattle, "LabelOpenBattle", Kind::Button, Look::Button, Small,
     "Open Battle\u2026", 6120, 6960, 2295, 375, true},
    {ControlId::LabelSaveBattle, "LabelSaveBattle", Kind::Button, Look::Button, Large,
     "Save Battle\u2026", 120, 6480, 2415, 495, false},
    {ControlId::LabelMap, "LabelMap", Kind::Label, Look::Note, Medium, "", 120, 4335, 4500, 375,
     false},
    {ControlId::LabelStrength, "LabelStrength", Kind::Label, Look::Heading, Small, "", 5280, 6780,
     3855, 375, false},
    {ControlId::LabelDataFolder, "LabelDataFolder", Kind::Button, Look::Button, Large,
     "Data Folder\u2026", 120, 7200, 2415, 495, true, false,
     "Choose the game's data folder, where Torivane installs the battle"},
    {ControlId::LabelRandomBattle, "LabelRandomBattle", Kind::Button, Look::Button, Small,
     "Random Battle", 6120, 7440, 2295, 375, true, false,
     "Compose a whole battle at random: a map, two clans and two armies of even strength"},
    {ControlId::LabelRandomArmy, "LabelRandomArmy", Kind::Button, Look::Button, Large,
     "Random Army", 9240, 7200, 2895, 495, false, false,
     "Fill the selected army at random, as strong as the other army"},
    {ControlId::LabelCopyCode, "LabelCopyCode", Kind::Button, Look::Button, Large,
     "Copy Battle Code", 9240, 8280, 2895, 495, false, false,
     "Copy the battle as a line of text to paste into a chat (Ctrl+C); Ctrl+V pastes one"},
    {ControlId::LabelFolder, "LabelFolder", Kind::Label, Look::Heading, Small, "", 5640, 6330, 3135,
     270, true},
    {ControlId::LabelYourClan, "LabelYourClan", Kind::Label, Look::Heading, Small, "", 840, 4050,
     1515, 270, false},
    {ControlId::LabelEnemyClan, "LabelEnemyClan", Kind::Label, Look::Heading, Small, "", 3120, 4050,
     1515, 270, false},
};

// The yari ronin's portrait is wider; its control starts wider too and is narrowed at load.
constexpr int YariRoninWidth = 1005;
// Faction entries a drop-down shows at once: its list opens no taller than the window.
constexpr int FactionsShown = 16;

// Sans-serif faces found on Windows, Wine and Linux desktops, in order of preference.
const QStringList SansSerifFallbacks{QStringLiteral("Microsoft Sans Serif"),
                                     QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QRect pixels(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

QFont fontFor(const ControlRow& row) {
    // "MS Sans Serif" where it exists; elsewhere the nearest sans-serif face, never a serif one.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif")} + SansSerifFallbacks);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(row.pointSize);
    const bool bold =
        row.look == Look::Button || row.look == Look::Heading || row.look == Look::Note;
    font.setBold(bold);
    font.setUnderline(row.underlined);
    return font;
}

// The looks are given by palettes and painting rather than style sheets, which cost more to set
// up than the whole window takes to draw.
QLabel* createLabel(const ControlRow& row, QWidget& form) {
    auto* label = new QLabel(&form);
    // Captions are plain text, never markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text(row.text));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    if (row.look == Look::Note) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
    } else {
        label->setAlignment(Qt::AlignCenter);
    }
    return label;
}

QWidget* createLine(const ControlRow& row, QWidget& form) {
    constexpr int Thickness = 5;
    auto* line = new QWidget(&form);
    const int x1 = twipsToPixels(std::min(row.left, row.width));
    const int x2 = twipsToPixels(std::max(row.left, row.width));
    const int y1 = twipsToPixels(std::min(row.top, row.height));
    const int y2 = twipsToPixels(std::max(row.top, row.height));
    line->setGeometry(x1 - Thickness / 2, y1 - Thickness / 2, x2 - x1 + Thickness,
                      y2 - y1 + Thickness);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Qt::black);
    line->setPalette(palette);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

// Some styles open a drop-down as a menu over the whole height of the screen, whatever the
// number of entries it should show; this one keeps the list below the drop-down, as many entries
// tall as the drop-down asks.
class ListPopupStyle final : public QProxyStyle {
public:
    // On `base` when given (it then belongs to this style), on the application's style otherwise.
    explicit ListPopupStyle(QStyle* base = nullptr)
        : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QComboBox* createDropDown(const ControlRow& row, QWidget& form) {
    auto* combo = new DropDown(&form);
    combo->setEditable(false);
    // The font first: a change of font afterwards lays all the entries out again.
    combo->setFont(fontFor(row));
    const bool factions = row.id != ControlId::ComboList;
    // Windows' native style draws drop-downs in the system's colours whatever the palette says;
    // Qt's own style keeps the black everywhere.
    QStyle* base =
        row.look == Look::DarkDropDown ? QStyleFactory::create(QStringLiteral("Fusion")) : nullptr;
    if (row.look == Look::DarkDropDown) {
        QPalette palette = combo->palette();
        for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
            palette.setColor(role, Qt::black);
        for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            palette.setColor(role, Qt::white);
        combo->setPalette(palette);
    }
    if (factions) {
        // The clans by the names players know, each with the key the battle file gives it.
        for (const setup::FactionType& faction : setup::FactionList)
            combo->addItem(text(faction.ReadableName), text(faction.Key));
        // The list opens within the window's height.
        combo->setMaxVisibleItems(FactionsShown);
        auto* style = new ListPopupStyle(base);
        style->setParent(combo);
        combo->setStyle(style);
    } else if (base) {
        base->setParent(combo);
        combo->setStyle(base);
    }
    combo->setCurrentIndex(-1);
    combo->setFocusPolicy(Qt::StrongFocus);
    return combo;
}

QWidget* createControl(const ControlRow& row, QWidget& form, Artwork& artwork) {
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::DropDown:
        widget = createDropDown(row, form);
        break;
    case Kind::List: {
        auto* list = new ArmyList(&form);
        list->setFocusPolicy(Qt::StrongFocus);
        widget = list;
        break;
    }
    case Kind::Label:
        widget = createLabel(row, form);
        break;
    case Kind::Button: {
        auto* button = new Button(&form);
        button->setText(text(row.text));
        widget = button;
        break;
    }
    case Kind::Picture: {
        auto* picture = new PictureButton(artwork, row.text, PictureButton::Fit::Stretch, &form);
        picture->setBorder(row.look == Look::FramedCrest);
        picture->setAccessibleName(text(row.accessibleName));
        widget = picture;
        break;
    }
    case Kind::Line:
        return createLine(row, form);
    }
    if (row.pointSize > 0)
        widget->setFont(fontFor(row));
    widget->setGeometry(pixels(row.left, row.top, row.width, row.height));
    return widget;
}

template <typename T>
T* typed(const Controls& controls, ControlId id) {
    auto* widget = qobject_cast<T*>(controls[id]);
    Q_ASSERT(widget);
    return widget;
}

} // namespace

void useSansSerifDefaultFont() {
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + SansSerifFallbacks);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

namespace {
// Each row stands at the place of its id, so that a control's row is found by its id.
constexpr bool rowsInIdOrder() {
    for (std::size_t i = 0; i < std::size(Inventory); ++i) {
        if (static_cast<std::size_t>(Inventory[i].id) != i)
            return false;
    }
    return std::size(Inventory) == ControlCount;
}
static_assert(rowsInIdOrder());
} // namespace

const ControlRow& inventoryRow(ControlId id) {
    return Inventory[static_cast<std::size_t>(id)];
}

std::span<const ControlRow> controlInventory() {
    return Inventory;
}

std::vector<const setup::UnitType*> unitPicturesInScreenOrder() {
    std::vector<const setup::UnitType*> units;
    for (const setup::UnitType& unit : setup::UnitCatalogue)
        units.push_back(&unit);
    std::stable_sort(units.begin(), units.end(), [](const auto* a, const auto* b) {
        return std::pair(a->Top, a->Left) < std::pair(b->Top, b->Left);
    });
    return units;
}

Controls createControls(QWidget& form, Artwork& artwork) {
    Controls controls;
    for (const ControlRow& row : controlInventory()) {
        QWidget* widget = createControl(row, form, artwork);
        widget->setObjectName(text(row.name));
        if (!row.tooltip.empty())
            widget->setToolTip(text(row.tooltip));
        widget->setVisible(row.visibleAtCreation);
        controls.all[static_cast<std::size_t>(row.id)] = widget;
    }
    for (const setup::UnitType* unit : unitPicturesInScreenOrder()) {
        const bool yariRonin = unit->Picture == "ImgYariRonin";
        auto* picture = new PictureButton(
            artwork, unit->Art,
            yariRonin ? PictureButton::Fit::Stretch : PictureButton::Fit::Unscaled, &form);
        picture->setObjectName(text(unit->Picture));
        picture->setToolTip(text(unit->ReadableName));
        picture->setAccessibleName(text(unit->ReadableName));
        picture->setBorder(true);
        picture->setGeometry(pixels(unit->Left, unit->Top,
                                    yariRonin ? YariRoninWidth : UnitPictureWidth,
                                    UnitPictureHeight));
        picture->setVisible(true);
        controls.unitPictures.push_back({unit, picture});
    }
    using Id = ControlId;
    controls.ComboList = typed<QComboBox>(controls, Id::ComboList);
    controls.ComboFaction1 = typed<QComboBox>(controls, Id::ComboFaction1);
    controls.ComboFaction2 = typed<QComboBox>(controls, Id::ComboFaction2);
    controls.ListGood = typed<ArmyList>(controls, Id::ListGood);
    controls.ListBad = typed<ArmyList>(controls, Id::ListBad);
    controls.LabelWho = typed<QLabel>(controls, Id::LabelWho);
    controls.LabelTip = typed<QLabel>(controls, Id::LabelTip);
    controls.LabelYou = typed<QLabel>(controls, Id::LabelYou);
    controls.LabelEnemy = typed<QLabel>(controls, Id::LabelEnemy);
    controls.LabelMap = typed<QLabel>(controls, Id::LabelMap);
    controls.LabelStrength = typed<QLabel>(controls, Id::LabelStrength);
    controls.LabelFolder = typed<QLabel>(controls, Id::LabelFolder);
    controls.LabelYourClan = typed<QLabel>(controls, Id::LabelYourClan);
    controls.LabelEnemyClan = typed<QLabel>(controls, Id::LabelEnemyClan);
    controls.LabelContinue = typed<Button>(controls, Id::LabelContinue);
    controls.LabelLastBattle = typed<Button>(controls, Id::LabelLastBattle);
    controls.LabelOpenBattle = typed<Button>(controls, Id::LabelOpenBattle);
    controls.LabelSaveBattle = typed<Button>(controls, Id::LabelSaveBattle);
    controls.LabelDataFolder = typed<Button>(controls, Id::LabelDataFolder);
    controls.LabelRandomBattle = typed<Button>(controls, Id::LabelRandomBattle);
    controls.LabelRandomArmy = typed<Button>(controls, Id::LabelRandomArmy);
    controls.LabelCopyCode = typed<Button>(controls, Id::LabelCopyCode);
    controls.LabelFac = typed<Button>(controls, Id::LabelFac);
    controls.LabelNext = typed<Button>(controls, Id::LabelNext);
    controls.LabelDayNight = typed<Button>(controls, Id::LabelDayNight);
    controls.LabelUnitsize = typed<Button>(controls, Id::LabelUnitsize);
    controls.LabelGens = typed<Button>(controls, Id::LabelGens);
    controls.LabelReset = typed<Button>(controls, Id::LabelReset);
    controls.LabelAbout = typed<Button>(controls, Id::LabelAbout);
    controls.ImageYou = typed<PictureButton>(controls, Id::ImageYou);
    controls.ImageEnemy = typed<PictureButton>(controls, Id::ImageEnemy);
    // Drop-downs and lists stay above labels, pictures and lines.
    for (QWidget* above :
         std::initializer_list<QWidget*>{controls.ComboFaction2, controls.ComboFaction1,
                                         controls.ListBad, controls.ComboList, controls.ListGood})
        above->raise();
    return controls;
}

} // namespace torivane::ui
