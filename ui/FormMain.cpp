#include "FormMain.h"

#include "Inventory.h"
#include "Placement.h"
#include "Screens.h"
#include "Widgets.h"

#include "ArtCatalogue.h"
#include "BattleReader.h"
#include "FileSystem.h"
#include "GenerationDriver.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace torivane::ui {

using setup::Side;

namespace {

constexpr int ClientWidth = 16470;
constexpr int ClientHeight = 8955;
constexpr int ActivationShift = 200;
const QColor PaperColour(225, 191, 145);

struct UnitSizeStep {
    const char* caption;
    const char* next;
    float scale;
};

// Each click moves one row on; there is no way back.
constexpr std::array<UnitSizeStep, 7> UnitSizeSteps{{
    {"Unit Size: 25%", "Unit Size: 50%", 0.5f},
    {"Unit Size: 50%", "Unit Size: 75%", 0.75f},
    {"Unit Size: 75%", "Unit Size: 100%", 1.0f},
    {"Unit Size: 100%", "Unit Size: 150%", 1.5f},
    {"Unit Size: 150%", "Unit Size: 200%", 2.0f},
    {"Unit Size: 200%", "Unit Size: 300%", 3.0f},
    {"Unit Size: 300%", "Unit Size: 25%", 0.25f},
}};

const QString SelectArmies = QStringLiteral("Select Armies");
const QString SelectFactions = QStringLiteral("Select Factions");
const QString GeneralsKept = QStringLiteral("Remove Generals: No");
const QString GeneralsRemoved = QStringLiteral("Remove Generals: Yes");
const QString Day = QStringLiteral("Time: Day");
const QString Night = QStringLiteral("Time: Night");

// The icon drawn at each of its sizes; the platform picks the one it needs when it needs it.
QIcon toolIcon() {
    QIcon icon;
    for (const int side : assets::WindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(
            Artwork::load(QStringLiteral(":/art/icons/icon-%1.pixels").arg(side))));
    return icon;
}

} // namespace

template <typename T>
T* FormMain::control(const char* name) const {
    T* widget = findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(widget, "FormMain::control", name);
    return widget;
}

FormMain::FormMain(setup::BattleSetup& setup, const WindowServices& services, Artwork& artwork,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_setup(setup)
    , m_services(services)
    , m_artwork(artwork) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Torivane"));
    setWindowIcon(toolIcon());
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    setAttribute(Qt::WA_DeleteOnClose);

    installAccessibility();
    createControls(*this, m_artwork);
    m_comboList = control<QComboBox>("ComboList");
    m_comboFaction1 = control<QComboBox>("ComboFaction1");
    m_comboFaction2 = control<QComboBox>("ComboFaction2");
    m_listGood = control<ArmyList>("ListGood");
    m_listBad = control<ArmyList>("ListBad");
    m_labelWho = control<ClickableLabel>("LabelWho");
    m_labelFac = control<ClickableLabel>("LabelFac");
    m_labelTip = control<ClickableLabel>("LabelTip");
    m_labelDayNight = control<ClickableLabel>("LabelDayNight");
    m_labelUnitsize = control<ClickableLabel>("LabelUnitsize");
    m_labelGens = control<ClickableLabel>("LabelGens");
    m_imageYou = control<PictureLabel>("ImageYou");
    m_imageEnemy = control<PictureLabel>("ImageEnemy");

    connectHandlers();
    load();
    orderFocusChain();
    m_comboList->setFocus();
}

void FormMain::load() {
    setup::applyLoadDefaults(m_setup, m_services.login.loginName());

    for (const setup::MapType& map : setup::BattleMap)
        m_comboList->addItem(setup::toQString(map.Caption));
    m_comboList->setCurrentIndex(-1);

    m_listBad->move(m_listGood->pos());
    auto* labelYou = control<QWidget>("LabelYou");
    auto* labelEnemy = control<QWidget>("LabelEnemy");
    labelYou->resize(m_imageYou->width(), labelYou->height());
    labelEnemy->resize(m_imageEnemy->width(), labelEnemy->height());
    auto* yariRonin = control<QWidget>("ImgYariRonin");
    yariRonin->resize(control<QWidget>("ImageBowHero")->x() - yariRonin->x(), yariRonin->height());

    // A custom map left behind by another tool would override the battle's map.
    const QString customMap =
        platform::joinPath(m_services.dataFolder, QStringLiteral("CustomMap.pack"));
    if (platform::Result removed = platform::removeIfPresent(customMap); !removed) {
        m_services.messages.show(
            {removed.errorText(), QStringLiteral("Error"), platform::MessageIcon::Exclamation});
    }
}

void FormMain::connectHandlers() {
    connect(control<ClickableLabel>("LabelContinue"), &ClickableLabel::clicked, this,
            &FormMain::continueClicked);
    connect(m_labelFac, &ClickableLabel::clicked, this, &FormMain::facClicked);
    connect(m_imageYou, &ClickableLabel::clicked, this,
            [this] { sidePictureClicked(Side::Player); });
    connect(m_imageEnemy, &ClickableLabel::clicked, this,
            [this] { sidePictureClicked(Side::Enemy); });
    for (const setup::UnitType& unit : setup::UnitCatalogue) {
        auto* picture = findChild<PictureLabel*>(setup::toQString(unit.Picture));
        connect(picture, &ClickableLabel::clicked, this,
                [this, &unit] { unitPictureClicked(unit); });
    }
    connect(m_labelDayNight, &ClickableLabel::clicked, this, &FormMain::dayNightClicked);
    connect(m_labelUnitsize, &ClickableLabel::clicked, this, &FormMain::unitSizeClicked);
    connect(m_labelGens, &ClickableLabel::clicked, this, &FormMain::generalsClicked);
    connect(control<ClickableLabel>("LabelReset"), &ClickableLabel::clicked, this,
            &FormMain::resetRequested);
    connect(control<ClickableLabel>("LabelAbout"), &ClickableLabel::clicked, this,
            &FormMain::aboutClicked);
    connect(control<ClickableLabel>("LabelNext"), &ClickableLabel::clicked, this,
            &FormMain::nextClicked);
    connect(control<ClickableLabel>("LabelLastBattle"), &ClickableLabel::clicked, this,
            &FormMain::lastBattleClicked);
    for (const Side side : {Side::Player, Side::Enemy}) {
        connect(listOf(side), &ArmyList::removeRequested, this,
                [this, side](const QList<int>& positions) { removeUnits(side, positions); });
    }
    for (const setup::UnitType& unit : setup::UnitCatalogue) {
        connect(findChild<PictureLabel*>(setup::toQString(unit.Picture)),
                &ClickableLabel::arrowPressed, this,
                [this, &unit](Qt::Key key) { focusNeighbour(unit, key); });
    }
}

void FormMain::orderFocusChain() {
    // The unit pictures row by row, then every other control that takes the focus from top
    // left to bottom right; the two army lists share a place, the player's first.
    QList<QWidget*> others{m_comboList, m_listGood, m_listBad, m_comboFaction1, m_comboFaction2};
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool picture = setup::findUnitByPicture(child->objectName().toStdString());
        if (!picture && child->focusPolicy() & Qt::TabFocus && !others.contains(child))
            others << child;
    }
    std::stable_sort(others.begin(), others.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QList<QWidget*> chain;
    for (const setup::UnitType* unit : unitPicturesInScreenOrder())
        chain << findChild<QWidget*>(setup::toQString(unit->Picture));
    chain << others;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FormMain::focusNeighbour(const setup::UnitType& from, Qt::Key key) {
    // Left and right within the row; up and down to the picture that overlaps in the next row.
    constexpr int RowHeight = 1800;
    constexpr int ColumnWidth = 990;
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const setup::UnitType* best = nullptr;
    for (const setup::UnitType& unit : setup::UnitCatalogue) {
        const int dx = unit.Left - from.Left;
        const int dy = unit.Top - from.Top;
        const bool sameRow = dy == 0 && (key == Qt::Key_Left ? dx < 0 : dx > 0);
        const bool nextRow =
            dy == (key == Qt::Key_Up ? -RowHeight : RowHeight) && std::abs(dx) < ColumnWidth;
        if ((across ? sameRow : nextRow) &&
            (!best || std::abs(dx) < std::abs(best->Left - from.Left)))
            best = &unit;
    }
    if (best)
        findChild<QWidget*>(setup::toQString(best->Picture))->setFocus(Qt::TabFocusReason);
}

void FormMain::placeOnScreen() {
    const QScreen* screen = this->screen();
    const QSize frame = frameGeometry().size();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), frame);
    move(windowPlacement(area, frame, twipsToPixels(ActivationShift)));
}

void FormMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), PaperColour);
    // The picture is drawn at its own size from the top-left corner; the colour shows beside it.
    drawPicture(painter, QPointF(0, 0),
                m_artwork.image(assets::Background.Art, devicePixelRatioF()));
}

void FormMain::continueClicked() {
    if (m_comboList->currentText().isEmpty()) {
        m_services.messages.show({QStringLiteral("Select a battle map to use!"),
                                  QStringLiteral("Select Battle"), platform::MessageIcon::None});
        return;
    }
    Show2();
}

void FormMain::Show2() {
    m_setup.SelectedMap = m_comboList->currentText();
    m_labelTip->resize(static_cast<int>(static_cast<float>(m_labelTip->width()) / 1.25f),
                       m_labelTip->height());
    m_labelTip->setText(QStringLiteral("Click on a Unit to add that unit to the selected army."));
    showScreen(*this, Screen::Army, m_setup.TargetIsPlayerArmy);
    m_setup.UnitPickingEnabled = true;
}

void FormMain::facClicked() {
    if (m_labelFac->text() != SelectArmies) {
        m_labelFac->setText(SelectArmies);
        showScreen(*this, Screen::Faction, m_setup.TargetIsPlayerArmy);
    } else {
        m_labelFac->setText(SelectFactions);
        showScreen(*this, Screen::Army, m_setup.TargetIsPlayerArmy);
    }
}

ArmyList* FormMain::listOf(Side side) const {
    return side == Side::Player ? m_listGood : m_listBad;
}

QString FormMain::counterCaption() const {
    const Side side = setup::targetedSide(m_setup);
    return (side == Side::Player ? QStringLiteral("Your Army ") : QStringLiteral("Enemy Army ")) +
           QString::number(setup::countOf(m_setup, side)) + QLatin1Char('/') +
           QString::number(m_setup.ArmySizeLimit);
}

void FormMain::sidePictureClicked(Side side) {
    // The border shows the targeted side; a click on it again changes nothing.
    PictureLabel* clicked = side == Side::Player ? m_imageYou : m_imageEnemy;
    PictureLabel* other = side == Side::Player ? m_imageEnemy : m_imageYou;
    if (!other->hasBorder())
        return;
    m_setup.TargetIsPlayerArmy = side == Side::Player;
    other->setBorder(false);
    clicked->setBorder(true);
    m_labelWho->setText(counterCaption());
    listOf(side == Side::Player ? Side::Enemy : Side::Player)->hide();
    listOf(side)->show();
}

void FormMain::unitPictureClicked(const setup::UnitType& unit) {
    setup::setPendingUnit(m_setup, unit);
    AddUnit();
}

void FormMain::AddUnit() {
    const Side side = setup::targetedSide(m_setup);
    if (!setup::addPendingUnit(m_setup))
        return;
    listOf(side)->addItem(m_setup.PendingUnitKey);
    m_labelWho->setText(counterCaption());
}

void FormMain::removeUnits(Side side, const QList<int>& positions) {
    if (setup::removeUnits(m_setup, side, std::vector<int>(positions.begin(), positions.end())) ==
        0)
        return;
    // The list shows the army again, one entry per filled slot.
    ArmyList* list = listOf(side);
    const setup::ArmyRoster& roster = setup::rosterOf(m_setup, side);
    list->clear();
    for (int i = 0; i < setup::countOf(m_setup, side); ++i)
        list->addItem(roster.Slots[static_cast<std::size_t>(i)].UnitKey);
    // The entry after the removed ones is selected, so that Delete can go on.
    if (list->count() > 0)
        list->setCurrentRow(std::min(static_cast<int>(positions.constFirst()), list->count() - 1));
    m_labelWho->setText(counterCaption());
}

void FormMain::lastBattleClicked() {
    const generation::ReadBattle read = generation::readLastBattle(m_services.dataFolder);
    if (!read.battle) {
        m_services.messages.show({read.error, QStringLiteral("Oops"), platform::MessageIcon::None});
        return;
    }
    // The battle is composed again through the window's own steps, as the player's clicks
    // would compose it.
    const generation::ComposedBattle& battle = *read.battle;
    m_comboList->setCurrentIndex(m_comboList->findText(setup::toQString(battle.map->Caption)));
    Show2();
    if (battle.removeGenerals != m_setup.RemoveGenerals)
        generalsClicked();
    for (std::size_t i = 0;
         i < UnitSizeSteps.size() && m_setup.UnitSizeScale != battle.unitSizeScale; ++i)
        unitSizeClicked();
    if (battle.night != (m_labelDayNight->text() == Night))
        dayNightClicked();
    for (const setup::UnitType* unit : battle.playerUnits)
        unitPictureClicked(*unit);
    sidePictureClicked(Side::Enemy);
    for (const setup::UnitType* unit : battle.enemyUnits)
        unitPictureClicked(*unit);
    sidePictureClicked(Side::Player);
    m_comboFaction1->setCurrentIndex(m_comboFaction1->findText(battle.playerFaction));
    m_comboFaction2->setCurrentIndex(m_comboFaction2->findText(battle.enemyFaction));
}

void FormMain::dayNightClicked() {
    m_labelDayNight->setText(m_labelDayNight->text() == Day ? Night : Day);
}

void FormMain::unitSizeClicked() {
    const QString caption = m_labelUnitsize->text();
    for (const UnitSizeStep& step : UnitSizeSteps) {
        if (caption == QLatin1String(step.caption)) {
            m_setup.UnitSizeScale = step.scale;
            m_labelUnitsize->setText(QLatin1String(step.next));
            return;
        }
    }
}

void FormMain::generalsClicked() {
    if (m_labelGens->text() == GeneralsKept) {
        m_labelGens->setText(GeneralsRemoved);
        setup::setRemoveGenerals(m_setup, true);
    } else {
        m_labelGens->setText(GeneralsKept);
        const setup::TrimResult trimmed = setup::setRemoveGenerals(m_setup, false);
        if (trimmed.playerTrimmed)
            delete m_listGood->takeItem(m_listGood->count() - 1);
        if (trimmed.enemyTrimmed)
            delete m_listBad->takeItem(m_listBad->count() - 1);
    }
    m_labelWho->setText(counterCaption());
}

void FormMain::aboutClicked() {
    m_services.messages.show(
        {QStringLiteral("Torivane by the Torivane developers\n\n"
                        "Version 1.4. Copyright (c) 2026 the Torivane developers. "
                        "All rights reserved.\n\n"
                        "All artwork is drawn for Torivane; the game, its units and its names "
                        "belong to the game's maker."),
         QStringLiteral("About"), platform::MessageIcon::Information});
}

void FormMain::nextClicked() {
    generation::GenerationRequest request;
    request.choices = {m_listGood->count(), m_listBad->count(), m_comboFaction1->currentText(),
                       m_comboFaction2->currentText()};
    request.night = m_labelDayNight->text() == Night;
    request.dataFolder = m_services.dataFolder;
    generation::runGeneration(m_setup, request,
                              {m_services.messages, m_services.fileManager, m_services.random});
}

} // namespace torivane::ui
