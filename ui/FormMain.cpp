#include "FormMain.h"

#include "Placement.h"
#include "Screens.h"
#include "Widgets.h"

#include "ArtCatalogue.h"
#include "BattleFile.h"
#include "BattleReader.h"
#include "FileSystem.h"
#include "GenerationDriver.h"
#include "SavedBattle.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QUndoStack>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace torivane::ui {

using platform::Message;
using platform::MessageIcon;
using setup::Side;

namespace {

constexpr int ClientWidth = 16470;
constexpr int ClientHeight = 8955;
constexpr int ActivationShift = 200;
constexpr int TipWidth = 4095;
const QColor PaperColour(225, 191, 145);

const QString SavedBattleFilter = QStringLiteral("Torivane battles (*.torivane)");
const QString BattleFileFilter = QStringLiteral("Battle files (*.xml)");
const QString LastBattleName = QStringLiteral("Last Battle");

// The icon drawn at each of its sizes; the platform picks the one it needs when it needs it.
QIcon toolIcon() {
    QIcon icon;
    for (const int side : assets::WindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(
            Artwork::load(QStringLiteral(":/art/icons/icon-%1.pixels").arg(side))));
    return icon;
}

Message oops(const QString& text) {
    return {text, QStringLiteral("Oops"), MessageIcon::None};
}

Message error(const QString& text) {
    return {text, QStringLiteral("Error"), MessageIcon::Exclamation};
}

QString quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

bool isBattleXml(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0;
}

// A battle file as "Last Battle" reads it, refused unread when it is larger than any battle
// file this tool writes.
generation::ReadBattle readBattleXml(const QString& path, const QString& dataFolder) {
    QByteArray bytes;
    if (platform::Result read =
            platform::readSmallFile(path, generation::BattleFileSizeLimit, bytes);
        !read)
        return {std::nullopt, read.errorText()};
    return generation::readBattleDocument(bytes, path, dataFolder);
}

} // namespace

void FormMain::Messages::show(const Message& message) {
    const bool active = m_form.isActiveWindow();
    m_shown.show(message);
    m_form.returnFromDialog(active);
}

bool FormMain::Messages::ask(const Message& question) {
    const bool active = m_form.isActiveWindow();
    const bool yes = m_shown.ask(question);
    m_form.returnFromDialog(active);
    return yes;
}

FormMain::FormMain(BattleModel& document, const WindowServices& services, Artwork& artwork,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_document(document)
    , m_services(services)
    , m_messages(*this, services.messages)
    , m_artwork(artwork)
    , m_controls(createControls(*this, artwork))
    , m_playerArmy(new ArmyListModel(document, Side::Player, this))
    , m_enemyArmy(new ArmyListModel(document, Side::Enemy, this)) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Torivane"));
    setWindowIcon(toolIcon());
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    m_services.messages.setOwner(this);
    m_services.dialogs.setOwner(this);

    const Controls& c = m_controls;
    c.ListGood->setModel(m_playerArmy);
    c.ListBad->setModel(m_enemyArmy);
    for (const setup::MapType& map : setup::BattleMap)
        c.ComboList->addItem(setup::toQString(map.Caption));
    c.ComboList->setCurrentIndex(-1);

    // Both lists take the same place; the headings stand centred over their crests; the yari
    // ronin ends where the bow hero begins.
    c.ListBad->move(c.ListGood->pos());
    c.LabelYou->resize(c.ImageYou->width(), c.LabelYou->height());
    c.LabelEnemy->resize(c.ImageEnemy->width(), c.LabelEnemy->height());
    for (const Controls::UnitPicture& unit : c.unitPictures) {
        if (unit.unit->Picture == "ImgYariRonin") {
            const setup::UnitType* bowHero = setup::findUnitByPicture("ImageBowHero");
            unit.picture->resize(twipsToPixels(bowHero->Left) - unit.picture->x(),
                                 unit.picture->height());
        }
    }

    createActions();
    connectHandlers();
    connectDocument();
    showAll();
}

void FormMain::load() {
    m_document.applyLoadDefaults(m_services.login.loginName());
    removeCustomMap();
}

void FormMain::removeCustomMap() {
    // A custom map left behind by another tool would override the battle's map.
    const QString customMap =
        platform::joinPath(m_services.dataFolder, QStringLiteral("CustomMap.pack"));
    if (platform::Result removed = platform::removeIfPresent(customMap); !removed)
        tell(error(removed.errorText()));
}

void FormMain::createActions() {
    QUndoStack& undo = m_document.undoStack();
    m_undo = undo.createUndoAction(this, QStringLiteral("Undo"));
    m_undo->setShortcuts(QKeySequence::Undo);
    m_redo = undo.createRedoAction(this, QStringLiteral("Redo"));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    m_redo->setShortcuts(redoKeys);
    m_save = new QAction(QStringLiteral("Save Battle\u2026"), this);
    m_save->setShortcuts(QKeySequence::Save);
    m_open = new QAction(QStringLiteral("Open Battle\u2026"), this);
    m_open->setShortcuts(QKeySequence::Open);
    for (QAction* action : {m_undo, m_redo, m_save, m_open}) {
        // Wherever the focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    for (ArmyList* list : {m_controls.ListGood, m_controls.ListBad}) {
        auto* separator = new QAction(list);
        separator->setSeparator(true);
        list->addActions({separator, m_undo, m_redo});
    }
    connect(m_save, &QAction::triggered, this, &FormMain::saveClicked);
    connect(m_open, &QAction::triggered, this, &FormMain::openClicked);
}

void FormMain::connectHandlers() {
    const Controls& c = m_controls;
    connect(c.LabelContinue, &Button::clicked, this, &FormMain::continueClicked);
    connect(c.LabelFac, &Button::clicked, &m_document, &BattleModel::toggleFactionScreen);
    connect(c.ImageYou, &PictureButton::clicked, this,
            [this] { sidePictureClicked(Side::Player); });
    connect(c.ImageEnemy, &PictureButton::clicked, this,
            [this] { sidePictureClicked(Side::Enemy); });
    for (const Controls::UnitPicture& unit : c.unitPictures) {
        connect(unit.picture, &PictureButton::clicked, this, [this, unit] {
            // A full army refuses the unit; where its counter is hidden, the picture says so.
            if (AddUnit(*unit.unit) == BattleModel::AddResult::Full &&
                !m_controls.LabelWho->isVisible())
                flashCue(unit.picture);
        });
        connect(unit.picture, &PictureButton::arrowPressed, this,
                [this, unit](Qt::Key key) { focusNeighbour(*unit.unit, key); });
    }
    connect(c.LabelDayNight, &Button::clicked, &m_document, &BattleModel::toggleNight);
    connect(c.LabelUnitsize, &Button::clicked, &m_document, &BattleModel::stepUnitSize);
    connect(c.LabelGens, &Button::clicked, &m_document, &BattleModel::toggleGenerals);
    connect(c.LabelReset, &Button::clicked, this, &FormMain::resetClicked);
    connect(c.LabelAbout, &Button::clicked, this, &FormMain::aboutClicked);
    connect(c.LabelNext, &Button::clicked, this, &FormMain::nextClicked);
    connect(c.LabelLastBattle, &Button::clicked, this, &FormMain::lastBattleClicked);
    connect(c.LabelOpenBattle, &Button::clicked, this, &FormMain::openClicked);
    connect(c.LabelSaveBattle, &Button::clicked, this, &FormMain::saveClicked);
    connect(c.LabelDataFolder, &Button::clicked, this, &FormMain::dataFolderClicked);
    for (const Side side : {Side::Player, Side::Enemy}) {
        ArmyList* list = listOf(side);
        connect(list, &ArmyList::removeRequested, this, [this, side](const QList<int>& rows) {
            m_document.removeUnits(side, std::vector<int>(rows.begin(), rows.end()));
            // The entry after the removed ones is selected, so that Delete can go on.
            ArmyList* shown = listOf(side);
            if (shown->count() > 0) {
                const int row = std::min(static_cast<int>(rows.constFirst()), shown->count() - 1);
                shown->selectionModel()->setCurrentIndex(shown->model()->index(row, 0),
                                                         QItemSelectionModel::ClearAndSelect);
            }
        });
        connect(list, &ArmyList::removeAllRequested, this,
                [this, side] { m_document.clearArmy(side); });
    }
    connect(c.ComboList, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_document.chooseMap(index < 0 ? QString() : m_controls.ComboList->itemText(index));
    });
    for (const Side side : {Side::Player, Side::Enemy}) {
        QComboBox* combo = side == Side::Player ? c.ComboFaction1 : c.ComboFaction2;
        connect(combo, &QComboBox::currentIndexChanged, this, [this, side, combo](int index) {
            m_document.chooseFaction(side,
                                     index < 0 ? QString() : combo->itemData(index).toString());
        });
    }
}

void FormMain::connectDocument() {
    BattleModel* d = &m_document;
    connect(d, &BattleModel::screenChanged, this, [this] {
        showScreen();
        focusMainControl();
    });
    connect(d, &BattleModel::mapChanged, this, &FormMain::showMap);
    connect(d, &BattleModel::targetChanged, this, &FormMain::showTarget);
    connect(d, &BattleModel::factionsChanged, this, &FormMain::showFactions);
    connect(d, &BattleModel::optionsChanged, this, &FormMain::showOptions);
    connect(d, &BattleModel::armyChanged, this, [this] {
        showCounter();
        showStrength();
    });
    connect(d, &BattleModel::armyFull, this, [this] {
        if (m_controls.LabelWho->isVisible())
            flashCue(m_controls.LabelWho);
    });
    connect(d, &BattleModel::armyTrimmed, this, [this] {
        flashCue(m_controls.LabelGens);
        if (m_controls.LabelWho->isVisible())
            flashCue(m_controls.LabelWho);
    });
}

void FormMain::showAll() {
    showScreen();
    showMap();
    showTarget();
    showFactions();
    showOptions();
    focusMainControl();
}

void FormMain::showScreen() {
    const Screen screen = m_document.screen();
    const Controls& c = m_controls;
    ui::showScreen(c, screen, m_document.battle().TargetIsPlayerArmy);
    c.LabelFac->setText(screen == Screen::Faction ? QStringLiteral("Select Armies")
                                                  : QStringLiteral("Select Factions"));
    const int tipWidth = twipsToPixels(TipWidth);
    if (screen == Screen::Map) {
        c.LabelTip->clear();
        c.LabelTip->resize(tipWidth, c.LabelTip->height());
    } else {
        c.LabelTip->setText(
            QStringLiteral("Click on a Unit to add that unit to the selected army."));
        c.LabelTip->resize(static_cast<int>(static_cast<float>(tipWidth) / 1.25f),
                           c.LabelTip->height());
    }
    // The unit pictures add nothing on the map screen, so the keyboard passes them by there.
    for (const Controls::UnitPicture& unit : c.unitPictures)
        unit.picture->setFocusPolicy(screen == Screen::Map ? Qt::NoFocus : Qt::TabFocus);
    m_save->setEnabled(screen != Screen::Map);
    m_open->setEnabled(screen == Screen::Map);
    orderFocusChain();
}

void FormMain::showMap() {
    const QString& map = m_document.battle().SelectedMap;
    {
        const QSignalBlocker quiet(m_controls.ComboList);
        m_controls.ComboList->setCurrentIndex(m_controls.ComboList->findText(map));
    }
    m_controls.LabelMap->setText(map.isEmpty() ? QString() : QStringLiteral("Map: ") + map);
}

void FormMain::showTarget() {
    const bool player = m_document.battle().TargetIsPlayerArmy;
    m_controls.ImageYou->setBorder(player);
    m_controls.ImageEnemy->setBorder(!player);
    ui::showScreen(m_controls, m_document.screen(), player);
    orderFocusChain();
    showCounter();
    showStrength();
}

void FormMain::showCounter() {
    const setup::BattleSetup& battle = m_document.battle();
    const Side side = setup::targetedSide(battle);
    m_controls.LabelWho->setText(
        (side == Side::Player ? QStringLiteral("Your Army ") : QStringLiteral("Enemy Army ")) +
        QString::number(setup::countOf(battle, side)) + QLatin1Char('/') +
        QString::number(battle.ArmySizeLimit));
}

void FormMain::showStrength() {
    const setup::BattleSetup& battle = m_document.battle();
    const Side side = setup::targetedSide(battle);
    m_controls.LabelStrength->setText((side == Side::Player
                                           ? QStringLiteral("Your army fields %1 soldiers")
                                           : QStringLiteral("The enemy fields %1 soldiers"))
                                          .arg(setup::armyStrength(battle, side)));
    m_controls.LabelStrength->setToolTip(
        battle.RemoveGenerals ? QStringLiteral("At the chosen unit size")
                              : QStringLiteral("At the chosen unit size, the general included"));
}

void FormMain::showFactions() {
    const setup::BattleSetup& battle = m_document.battle();
    for (const Side side : {Side::Player, Side::Enemy}) {
        QComboBox* combo =
            side == Side::Player ? m_controls.ComboFaction1 : m_controls.ComboFaction2;
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(
            combo->findData(side == Side::Player ? battle.PlayerFaction : battle.EnemyFaction));
    }
}

void FormMain::showOptions() {
    const setup::BattleSetup& battle = m_document.battle();
    m_controls.LabelDayNight->setText(dayNightCaption(battle));
    m_controls.LabelUnitsize->setText(unitSizeCaption(battle));
    m_controls.LabelGens->setText(generalsCaption(battle));
    showCounter();
    showStrength();
}

void FormMain::orderFocusChain() {
    const QList<QWidget*> chain =
        focusChain(m_controls, m_document.screen(), m_document.battle().TargetIsPlayerArmy);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void FormMain::focusMainControl() {
    switch (m_document.screen()) {
    case Screen::Map:
        m_controls.ComboList->setFocus(Qt::OtherFocusReason);
        break;
    case Screen::Army:
        m_controls.unitPictures.front().picture->setFocus(Qt::OtherFocusReason);
        break;
    case Screen::Faction:
        m_controls.ComboFaction1->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void FormMain::returnFromDialog(bool wasActive) {
    // The dialog was modal to this window: a window that had the keyboard before it takes it
    // back, where the desktop did not give it back already.
    if (wasActive && isVisible() && !isActiveWindow())
        activateWindow();
    focusMainControl();
}

void FormMain::focusNeighbour(const setup::UnitType& from, Qt::Key key) {
    // Left and right within the row; up and down to the picture that overlaps in the next row.
    constexpr int RowHeight = 1800;
    constexpr int ColumnWidth = 990;
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const Controls::UnitPicture* best = nullptr;
    for (const Controls::UnitPicture& candidate : m_controls.unitPictures) {
        const int dx = candidate.unit->Left - from.Left;
        const int dy = candidate.unit->Top - from.Top;
        const bool sameRow = dy == 0 && (key == Qt::Key_Left ? dx < 0 : dx > 0);
        const bool nextRow =
            dy == (key == Qt::Key_Up ? -RowHeight : RowHeight) && std::abs(dx) < ColumnWidth;
        if ((across ? sameRow : nextRow) &&
            (!best || std::abs(dx) < std::abs(best->unit->Left - from.Left)))
            best = &candidate;
    }
    if (best)
        best->picture->setFocus(Qt::TabFocusReason);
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

void FormMain::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.constFirst().isLocalFile() &&
        QFileInfo(urls.constFirst().toLocalFile()).suffix() == generation::SavedBattleSuffix)
        event->acceptProposedAction();
}

void FormMain::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return;
    event->acceptProposedAction();
    openBattleFile(urls.constFirst().toLocalFile());
}

void FormMain::tell(const Message& message) {
    m_messages.show(message);
}

ArmyList* FormMain::listOf(Side side) const {
    return side == Side::Player ? m_controls.ListGood : m_controls.ListBad;
}

QString FormMain::battlesFolder() const {
    return platform::joinPath(generation::toolFolder(m_services.dataFolder),
                              QStringLiteral("Battles"));
}

void FormMain::continueClicked() {
    if (m_document.battle().SelectedMap.isEmpty()) {
        tell({QStringLiteral("Select a battle map to use!"), QStringLiteral("Select Battle"),
              MessageIcon::None});
        return;
    }
    Show2();
}

void FormMain::Show2() {
    m_document.enterArmyScreen();
}

BattleModel::AddResult FormMain::AddUnit(const setup::UnitType& unit) {
    return m_document.addUnit(unit);
}

void FormMain::sidePictureClicked(Side side) {
    // The border shows the targeted side; a click on it again changes nothing.
    m_document.target(side);
}

void FormMain::resetClicked() {
    m_document.reset();
    Q_EMIT resetRequested();
}

void FormMain::dataFolderClicked() {
    if (!m_services.chooseDataFolder)
        return;
    const bool active = isActiveWindow();
    const std::optional<QString> chosen = m_services.chooseDataFolder(m_services.dataFolder);
    returnFromDialog(active);
    if (!chosen || *chosen == m_services.dataFolder)
        return;
    // The battle stays as composed; what the tool reads and writes from now on is there. The
    // new folder is freed of a stale custom map, as every folder the tool starts in is.
    m_services.dataFolder = *chosen;
    removeCustomMap();
    Q_EMIT dataFolderChanged(*chosen);
}

void FormMain::aboutClicked() {
    tell({QStringLiteral("Torivane by the Torivane developers\n\n"
                         "Version 1.4. Copyright (c) 2026 the Torivane developers. "
                         "Licensed under the GNU GPL, version 3 or later.\n\n"
                         "All artwork is drawn for Torivane; the game, its units and its names "
                         "belong to the game's maker."),
          QStringLiteral("About"), MessageIcon::Information});
}

void FormMain::nextClicked() {
    const setup::BattleSetup& battle = m_document.battle();
    generation::GenerationRequest request;
    request.choices = {battle.PlayerUnitCount, battle.EnemyUnitCount, battle.PlayerFaction,
                       battle.EnemyFaction};
    request.night = battle.Night;
    request.dataFolder = m_services.dataFolder;
    // The generation completes its own copy of the record; what it takes is kept, and nothing
    // the player composed changes.
    setup::BattleSetup snapshot = battle;
    const bool written = generation::runGeneration(
        snapshot, request, {m_messages, m_services.fileManager, m_services.random});
    m_document.keepGenerationSnapshot(snapshot);
    if (written)
        keepLastBattle();
}

// The battle just generated, kept beside the battle file it belongs to, so that "Last Battle"
// can bring back exactly what was generated: the time of day and the map included. Where it
// cannot be kept (a tool folder the player may not write to), nothing is said: the battle file
// was written, and "Last Battle" then reads the battle file itself, as a kept battle that does
// not belong to it is never taken.
void FormMain::keepLastBattle() {
    QByteArray bytes;
    if (!readLastBattleFile(bytes))
        return;
    QDir().mkpath(battlesFolder());
    (void)platform::saveAtomically(
        keptBattlePath(), generation::saveBattleDocument(m_document.composed(),
                                                         generation::battleFileChecksum(bytes)));
}

QString FormMain::lastBattleFilePath() const {
    return platform::joinPath(generation::outputFolder(m_services.dataFolder),
                              generation::BattleFileName);
}

QString FormMain::keptBattlePath() const {
    return platform::joinPath(battlesFolder(),
                              LastBattleName + QLatin1Char('.') + generation::SavedBattleSuffix);
}

platform::Result FormMain::readLastBattleFile(QByteArray& bytes) const {
    return platform::readSmallFile(lastBattleFilePath(), generation::BattleFileSizeLimit, bytes);
}

void FormMain::lastBattleClicked() {
    const QString battleFile = lastBattleFilePath();
    if (!QFileInfo::exists(battleFile)) {
        tell(oops(QStringLiteral("There is no last battle yet: %1 does not exist. Compose a "
                                 "battle and press \"Continue\", and Torivane keeps it for next "
                                 "time.")
                      .arg(quoted(battleFile))));
        return;
    }
    QByteArray bytes;
    if (platform::Result read = readLastBattleFile(bytes); !read) {
        tell(oops(read.errorText()));
        return;
    }
    // The battle kept at the last generation, when it belongs to the battle file that is there;
    // otherwise the battle file itself, read back.
    const QString kept = keptBattlePath();
    if (platform::fileExists(kept)) {
        QByteArray belongsTo;
        const generation::ReadBattle saved = generation::readSavedBattleFile(kept, &belongsTo);
        if (saved.battle && belongsTo == generation::battleFileChecksum(bytes)) {
            m_document.openBattle(*saved.battle, LastBattleName);
            return;
        }
    }
    const generation::ReadBattle read =
        generation::readBattleDocument(bytes, battleFile, m_services.dataFolder);
    if (!read.battle) {
        tell(oops(read.error));
        return;
    }
    m_document.openBattle(*read.battle, LastBattleName);
}

void FormMain::openBattleFile(const QString& path) {
    const generation::ReadBattle read = isBattleXml(path)
                                            ? readBattleXml(path, m_services.dataFolder)
                                            : generation::readSavedBattleFile(path);
    if (!read.battle) {
        tell(oops(read.error));
        return;
    }
    m_document.openBattle(*read.battle, QFileInfo(path).completeBaseName());
}

void FormMain::openClicked() {
    if (m_document.screen() != Screen::Map)
        return;
    const QString folder = battlesFolder();
    const bool active = isActiveWindow();
    const std::optional<QString> path = m_services.dialogs.openFileName(
        {QStringLiteral("Open Battle"),
         QFileInfo(folder).isDir() ? folder : generation::toolFolder(m_services.dataFolder),
         {SavedBattleFilter, BattleFileFilter},
         {}});
    returnFromDialog(active);
    if (path)
        openBattleFile(*path);
}

void FormMain::saveClicked() {
    if (m_document.screen() == Screen::Map)
        return;
    // The battles' folder is made when a battle is first saved, inside the tool's folder.
    const QString folder = battlesFolder();
    if (QFileInfo(generation::toolFolder(m_services.dataFolder)).isDir())
        QDir().mkpath(folder);
    const bool active = isActiveWindow();
    std::optional<QString> path =
        m_services.dialogs.saveFileName({QStringLiteral("Save Battle"),
                                         QFileInfo(folder).isDir() ? folder : m_services.dataFolder,
                                         {SavedBattleFilter},
                                         generation::SavedBattleSuffix});
    returnFromDialog(active);
    if (!path)
        return;
    if (QFileInfo(*path).suffix().isEmpty())
        *path += QLatin1Char('.') + generation::SavedBattleSuffix;
    if (platform::Result saved =
            platform::saveAtomically(*path, generation::saveBattleDocument(m_document.composed()));
        !saved)
        tell(error(saved.errorText()));
}

} // namespace torivane::ui
