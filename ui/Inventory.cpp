#include "Inventory.h"

#include "Widgets.h"

#include "Tables.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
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

constexpr ControlRow Controls[] = {
    {"ComboFaction2", Kind::DropDown, Look::Plain, Medium, "", 5880, 4680, 2655, 420, false},
    {"ComboFaction1", Kind::DropDown, Look::Plain, Medium, "", 5880, 3840, 2655, 420, false},
    {"ListBad", Kind::List, Look::Plain, Small, "", 5760, 9360, 3615, 3870, false},
    {"ComboList", Kind::DropDown, Look::DarkDropDown, Small, "", 5880, 4080, 2655, 360, true},
    {"ListGood", Kind::List, Look::Plain, Small, "", 5400, 2640, 3615, 3870, false},
    {"LabelTip3", Kind::Label, Look::Note, Large,
     "Select a Battle Map from the drop-down box, and then select continue to go to the next "
     "step..",
     480, 2400, 4095, 2055, true},
    {"Line6", Kind::Line, Look::Plain, 0, "", 9600, 3720, 10560, 3720, true},
    {"LabelGens", Kind::Label, Look::Button, Medium, "Remove Generals: No", 120, 5760, 3015, 495,
     false},
    {"LabelUnitsize", Kind::Label, Look::Button, Large, "Unit Size: 100%", 120, 4920, 2655, 495,
     false},
    {"LabelReset", Kind::Label, Look::Button, Large, "Reset", 120, 7200, 2415, 495, false},
    {"Line4", Kind::Line, Look::Plain, 0, "", 10560, 5520, 17400, 5520, true},
    {"LabelDayNight", Kind::Label, Look::Button, Large, "Time: Day", 5760, 8280, 2895, 495, false},
    {"LabelAbout", Kind::Label, Look::Button, Large, "About", 120, 8280, 2415, 495, true},
    {"LabelFac", Kind::Label, Look::Button, Large, "Select Factions", 5760, 7200, 2895, 495, false},
    {"LabelEF", Kind::Label, Look::Heading, Small, "ENEMY FACTION", 6240, 4320, 2055, 375, false},
    {"LabelYF", Kind::Label, Look::Heading, Small, "YOUR FACTION", 6240, 3480, 2055, 375, false},
    {"Line2", Kind::Line, Look::Plain, 0, "", 10560, 3720, 10560, 5520, true},
    {"Line1", Kind::Line, Look::Plain, 0, "", 9600, 1920, 9600, 3720, true},
    {"LabelNext", Kind::Label, Look::Button, Large, "Continue", 12720, 8280, 2415, 495, false},
    {"LabelTip2", Kind::Label, Look::Note, Large, CreditNote, 11280, 5880, 4455, 2175, true},
    {"LabelTip", Kind::Label, Look::Note, Large, "", 10920, 5880, 4095, 2175, true},
    {"LabelWho", Kind::Label, Look::Heading, Large, "Your Army 0/19", 5280, 2040, 3855, 375, false,
     true, "Army size, excluding the General"},
    {"Line3", Kind::Line, Look::Plain, 0, "", 9600, 1920, -840, 1920, true},
    {"ImageEnemy",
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
    {"LabelEnemy", Kind::Label, Look::Heading, Large, "ENEMY", 3120, 2160, 1455, 375, false},
    {"LabelYou", Kind::Label, Look::Heading, Large, "YOU", 840, 2160, 1455, 375, false},
    {"ImageYou",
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
    {"LabelContinue", Kind::Label, Look::Button, Small, "Continue", 6120, 5400, 2295, 375, true},
    {"LabelSelectText", Kind::Label, Look::Heading, Large, "Select a Battle Map", 5640, 3360, 3135,
     375, true},
    {"LabelLastBattle", Kind::Label, Look::Button, Small, "Last Battle", 6120, 6000, 2295, 375,
     true},
};

constexpr int UnitPictureWidth = 990;
constexpr int UnitPictureHeight = 1800;
// The yari ronin's portrait is wider; its control starts wider too and is narrowed at load.
constexpr int YariRoninWidth = 1005;

// The focus marks: a dotted line in the white of the text on the black buttons, and a bold
// vermilion frame on the pictures, which shows on paper and portraits alike.
const QColor ButtonFocusMark(255, 255, 255);
const QColor PictureFocusMark(227, 66, 52);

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

// The looks are given by palettes and a painted border rather than style sheets, which cost
// more to set up than the whole window takes to draw.
void styleLabel(ClickableLabel& label, Look look) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, look == Look::Button ? Qt::white : Qt::black);
    switch (look) {
    case Look::Button:
        label.setAlignment(Qt::AlignCenter);
        palette.setColor(QPalette::Window, Qt::black);
        label.setAutoFillBackground(true);
        label.setBorderColour(QColor(128, 128, 128));
        break;
    case Look::Heading:
        label.setAlignment(Qt::AlignCenter);
        break;
    case Look::Note:
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setWordWrap(true);
        break;
    default:
        break;
    }
    label.setPalette(palette);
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

QWidget* createControl(const ControlRow& row, QWidget& form, Artwork& artwork) {
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::DropDown: {
        auto* combo = new QComboBox(&form);
        combo->setEditable(false);
        // The font first: a change of font afterwards lays all the entries out again.
        combo->setFont(fontFor(row));
        if (row.look == Look::DarkDropDown) {
            QPalette palette = combo->palette();
            for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
                palette.setColor(role, Qt::black);
            for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                palette.setColor(role, Qt::white);
            combo->setPalette(palette);
            // Windows' native style draws drop-downs in the system's colours whatever the
            // palette says; Qt's own style keeps the black everywhere.
            if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
                style->setParent(combo);
                combo->setStyle(style);
            }
        } else {
            for (const std::string_view faction : setup::FactionList)
                combo->addItem(text(faction));
        }
        combo->setCurrentIndex(-1);
        combo->setFocusPolicy(Qt::StrongFocus);
        widget = combo;
        break;
    }
    case Kind::List: {
        auto* list = new ArmyList(&form);
        list->setFocusPolicy(Qt::StrongFocus);
        widget = list;
        break;
    }
    case Kind::Label: {
        auto* label = new ClickableLabel(&form);
        // Captions are plain text, never markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text(row.text));
        styleLabel(*label, row.look);
        if (row.look == Look::Button)
            label->makeActivatable(ButtonFocusMark, 1);
        widget = label;
        break;
    }
    case Kind::Picture: {
        auto* picture = new PictureLabel(artwork, row.text, PictureLabel::Fit::Stretch, &form);
        picture->setBorder(row.look == Look::FramedCrest);
        picture->makeActivatable(PictureFocusMark, 3);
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

} // namespace

void useSansSerifDefaultFont() {
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + SansSerifFallbacks);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

std::span<const ControlRow> controlInventory() {
    return Controls;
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

void createControls(QWidget& form, Artwork& artwork) {
    for (const ControlRow& row : controlInventory()) {
        QWidget* widget = createControl(row, form, artwork);
        widget->setObjectName(text(row.name));
        if (!row.tooltip.empty())
            widget->setToolTip(text(row.tooltip));
        if (auto* clickable = qobject_cast<ClickableLabel*>(widget);
            clickable && !row.accessibleName.empty())
            clickable->setReadableName(text(row.accessibleName));
        widget->setVisible(row.visibleAtCreation);
    }
    for (const setup::UnitType* unit : unitPicturesInScreenOrder()) {
        const bool yariRonin = unit->Picture == "ImgYariRonin";
        auto* picture = new PictureLabel(
            artwork, unit->Art,
            yariRonin ? PictureLabel::Fit::Stretch : PictureLabel::Fit::Unscaled, &form);
        picture->setObjectName(text(unit->Picture));
        picture->setToolTip(text(unit->ReadableName));
        picture->setReadableName(text(unit->ReadableName));
        picture->setBorder(true);
        picture->makeActivatable(PictureFocusMark, 3);
        picture->setGeometry(pixels(unit->Left, unit->Top,
                                    yariRonin ? YariRoninWidth : UnitPictureWidth,
                                    UnitPictureHeight));
        picture->setVisible(true);
    }
    // Drop-downs and lists stay above labels, pictures and lines.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QComboBox*>(child) || qobject_cast<QListWidget*>(child))
            child->raise();
    }
}

} // namespace torivane::ui
