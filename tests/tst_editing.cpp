// Editing a battle without starting over: removing units from an army, reopening the last
// battle, and composing a whole battle from the keyboard.
#include "BattleFile.h"
#include "Inventory.h"
#include "Tables.h"
#include "Widgets.h"

#include "support/Compose.h"
#include "support/Files.h"
#include "support/Invariants.h"
#include "support/UiHarness.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

using namespace torivane;
using namespace torivane::tests;
using platform::Message;
using platform::MessageIcon;

namespace {

ui::ArmyList* list(const UiHarness& tool, bool enemy) {
    return tool.widget<ui::ArmyList>(enemy ? "ListBad" : "ListGood");
}

// Selects entries as the player does: a click, then Ctrl-clicks.
void select(ui::ArmyList* box, const QList<int>& rows) {
    box->setFocus();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QRect place = entryRect(box, rows[i]);
        QTest::mouseClick(box->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier, place.center());
    }
}

// Opens the list's context menu at an entry and picks one of its commands by clicking it.
QStringList pickFromContextMenu(ui::ArmyList* box, int row, const QString& command) {
    QStringList offered;
    const QPoint at = entryCentre(box, row);
    QTimer::singleShot(0, box, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            offered << action->text() +
                           (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (action->text() == command)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &event);
    return offered;
}

} // namespace

class TestEditing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removeUnits_data() {
        QTest::addColumn<bool>("enemy");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("how");
        QTest::newRow("one in the middle, Delete") << false << QList<int>{9} << "Delete";
        QTest::newRow("one in the middle, Backspace") << true << QList<int>{9} << "Backspace";
        QTest::newRow("one, double-click") << true << QList<int>{4} << "double-click";
        QTest::newRow("several apart, Delete") << false << QList<int>{0, 7, 8, 19} << "Delete";
        QTest::newRow("several apart, menu") << true << QList<int>{2, 11, 17} << "Remove unit";
        QTest::newRow("all, selected with Ctrl") << true << [] {
            QList<int> all;
            for (int i = 0; i < 20; ++i)
                all << i;
            return all;
        }() << "Delete";
        QTest::newRow("all, menu") << false << QList<int>{} << "Remove all units";
    }

    // From full armies of 20 without generals. What is left is the army that clicking only the
    // remaining units would have made: the same window, and the same battle file.
    void removeUnits() {
        QFETCH(bool, enemy);
        QFETCH(QList<int>, rows);
        QFETCH(QString, how);
        QStringList player;
        QStringList enemyArmy;
        for (int i = 0; i < 20; ++i) {
            player << picture(i);
            enemyArmy << picture(29 - i);
        }
        UiHarness tool;
        tool.start();
        compose(tool, QStringLiteral("Castle Siege"), player, enemyArmy, true);
        if (enemy)
            tool.click("ImageEnemy");
        QCOMPARE(tool.caption("LabelWho"),
                 enemy ? QStringLiteral("Enemy Army 20/20") : QStringLiteral("Your Army 20/20"));

        ui::ArmyList* box = list(tool, enemy);
        QVERIFY(box->isVisible());
        if (how == QLatin1String("double-click")) {
            // A double click is a click followed by a second press in the same place.
            const QPoint place = entryCentre(box, rows.constFirst());
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, place);
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, place);
        } else if (how == QLatin1String("Remove all units")) {
            const QStringList offered = pickFromContextMenu(box, 0, how);
            QCOMPARE(offered, (QStringList{"Remove unit (off)", "Remove all units", "",
                                           "Undo Remove all units of your army", "Redo (off)"}));
            for (int i = 0; i < 20; ++i)
                rows << i;
        } else if (how == QLatin1String("Remove unit")) {
            select(box, rows);
            const QStringList offered = pickFromContextMenu(box, rows.constLast(), how);
            QCOMPARE(offered, (QStringList{"Remove unit", "Remove all units", "",
                                           "Undo Remove 3 units", "Redo (off)"}));
        } else {
            select(box, rows);
            QTest::keyClick(box,
                            how == QLatin1String("Delete") ? Qt::Key_Delete : Qt::Key_Backspace);
        }

        QStringList remaining = enemy ? enemyArmy : player;
        for (qsizetype i = remaining.size() - 1; i >= 0; --i)
            if (rows.contains(static_cast<int>(i)))
                remaining.removeAt(i);
        const QString broken = brokenInvariant(tool);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QCOMPARE(tool.entries(enemy ? "ListBad" : "ListGood").size(), remaining.size());
        QCOMPARE(tool.caption("LabelWho"),
                 (enemy ? QStringLiteral("Enemy Army %1/20") : QStringLiteral("Your Army %1/20"))
                     .arg(remaining.size()));
        // The other army is untouched.
        QCOMPARE(tool.entries(enemy ? "ListGood" : "ListBad").size(), 20);
        if (remaining.isEmpty())
            return; // an empty army is not generated

        QStringList expectedKeys;
        for (const QString& name : remaining)
            expectedKeys << setup::toQString(setup::findUnitByPicture(name.toStdString())->UnitKey);
        QCOMPARE(tool.entries(enemy ? "ListBad" : "ListGood"), expectedKeys);
        const QByteArray edited = generate(tool);
        UiHarness fresh;
        fresh.start();
        compose(fresh, QStringLiteral("Castle Siege"), enemy ? player : remaining,
                enemy ? remaining : enemyArmy, true);
        QCOMPARE(edited, generate(fresh));
    }

    void removingFromAnEmptyListDoesNothing() {
        UiHarness tool;
        tool.start();
        tool.enterArmyScreen();
        ui::ArmyList* box = list(tool, false);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Delete);
        QVERIFY(!box->removeSelectedAction()->isEnabled());
        QVERIFY(!box->removeAllAction()->isEnabled());
        box->removeAllAction()->trigger();
        QCOMPARE(tool.caption("LabelWho"), QStringLiteral("Your Army 0/19"));
        QVERIFY(brokenInvariant(tool).isEmpty());
        QVERIFY(box->toolTip().contains(QStringLiteral("Delete")));
        QVERIFY(list(tool, true)->toolTip().contains(QStringLiteral("double-click")));
    }

    // Compose, generate, start over, reopen the last battle and generate again: the same file.
    void lastBattleRoundTrip_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("removeGenerals");
        QTest::addColumn<int>("unitSizeClicks");
        QTest::addColumn<bool>("night");
        // Every map with and without generals, by day and by night; the unit size steps on
        // from row to row, so that every one of the seven sizes is read back.
        int row = 0;
        for (const setup::MapType& map : setup::BattleMap)
            for (const bool removeGenerals : {false, true})
                for (const bool night : {false, true}) {
                    const int clicks = row++ % 7;
                    QTest::addRow("%s, %s, %d size clicks, %s", map.Caption.data(),
                                  removeGenerals ? "no generals" : "generals", clicks,
                                  night ? "night" : "day")
                        << setup::toQString(map.Caption) << removeGenerals << clicks << night;
                }
    }

    void lastBattleRoundTrip() {
        QFETCH(QString, map);
        QFETCH(bool, removeGenerals);
        QFETCH(int, unitSizeClicks);
        QFETCH(bool, night);
        UiHarness tool;
        for (const char* archive : {"DayTime.pack", "NightTime.pack", "SekigaharaFlatlands.pack"})
            writeFile(tool.dataFile(QStringLiteral("Torivane/") + QLatin1String(archive)), "t");
        tool.start();
        compose(tool, map, {picture(13), picture(16), picture(13), picture(29)},
                {picture(0), picture(9)}, removeGenerals, unitSizeClicks, night);
        const QByteArray first = generate(tool);
        QVERIFY(first.startsWith("<?xml"));
        const QString captions = tool.caption("LabelUnitsize") + tool.caption("LabelDayNight") +
                                 tool.caption("LabelGens");

        tool.click("LabelReset");
        tool.click("LabelLastBattle");
        QVERIFY(isDone(tool.messages.shown.constLast()));
        QCOMPARE(tool.widget<QComboBox>("ComboList")->currentText(), map);
        QVERIFY(tool.visible("ListGood"));
        QCOMPARE(tool.caption("LabelWho"),
                 QStringLiteral("Your Army 4/%1").arg(removeGenerals ? 20 : 19));
        QCOMPARE(tool.caption("LabelUnitsize") + tool.caption("LabelDayNight") +
                     tool.caption("LabelGens"),
                 captions);
        QVERIFY(brokenInvariant(tool).isEmpty());
        QCOMPARE(withoutPortraits(generate(tool)), withoutPortraits(first));
    }

    void lastBattleThatCannotBeRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("not well-formed")
            << QByteArray("<?xml version=\"1.0\"?>\r\n<battle>\r\n\t<alliance id=\"0\">\r\n"
                          "</battle>\r\n")
            << "is not well-formed: line 4: ";
        QTest::newRow("not a battle") << QByteArray("<campaign/>") << "is not a battle file.";
        // Refused before it is read, whatever it holds.
        QTest::newRow("over a megabyte")
            << QByteArray("<battle>") + QByteArray(1024 * 1024, ' ') + QByteArray("</battle>")
            << "\": the file is larger than 1 MB";
    }

    // Without a battle file of a last generation, "Last Battle" is off and says why.
    void noLastBattle() {
        UiHarness tool;
        tool.start();
        auto* last = tool.widget<QAbstractButton>("LabelLastBattle");
        QVERIFY(!last->isEnabled());
        QVERIFY(last->toolTip().startsWith(QStringLiteral("There is no last battle yet")));
        tool.click("LabelLastBattle");
        QVERIFY(tool.messages.shown.isEmpty());
        // It comes on with the first generation.
        compose(tool, QStringLiteral("Sekigahara"), {picture(0)}, {picture(1)});
        QVERIFY(generate(tool).startsWith("<?xml"));
        QVERIFY(last->isEnabled());
        QCOMPARE(last->toolTip(), QStringLiteral("Open the battle of the last generation"));
    }

    // A file that cannot be read, or names what this tool does not know, is reported, and the
    // window stays on the map screen as it was.
    void lastBattleThatCannotBeRead() {
        QFETCH(QByteArray, file);
        QFETCH(QString, complaint);
        UiHarness tool;
        if (!file.isEmpty())
            writeFile(battlePath(tool), file);
        tool.start();
        tool.click("LabelLastBattle");
        QCOMPARE(tool.messages.shown.size(), 1);
        const Message& oops = tool.messages.shown.constFirst();
        QCOMPARE(oops.title, QStringLiteral("Oops"));
        QVERIFY2(oops.text.contains(QDir::toNativeSeparators(battlePath(tool))),
                 qPrintable(oops.text));
        QVERIFY2(oops.text.contains(complaint), qPrintable(oops.text));
        QVERIFY(tool.visible("ComboList"));
        QVERIFY(tool.widget<QComboBox>("ComboList")->currentText().isEmpty());
        QVERIFY(!tool.document.picksUnits());
    }

    // A login name is the player's, not this tool's: whatever characters it holds, the battle
    // file stays well-formed and "Last Battle" reads it back.
    void lastBattleWithControlCharactersInTheLoginName() {
        UiHarness tool;
        tool.login.name = QStringLiteral("\u0007ishi\u0000da\u001B[1m\tmitsu\r\nnari");
        tool.start();
        compose(tool, QStringLiteral("Castle Siege"), {QStringLiteral("ImgSamYari")},
                {QStringLiteral("ImgNinja")});
        const QByteArray written = generate(tool);
        QXmlStreamReader xml(written);
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(written.count("<name>ishida[1m&#9;mitsu&#13;&#10;nari</name>"), 1);

        tool.click("LabelReset");
        tool.messages.shown.clear();
        tool.click("LabelLastBattle");
        QVERIFY2(tool.messages.shown.isEmpty(), qPrintable(tool.messages.shown.value(0).text));
        QCOMPARE(tool.entries("ListGood"), QStringList{"Inf_Spear_Yari_Samurai"});
        QCOMPARE(withoutPortraits(generate(tool)), withoutPortraits(written));
    }

    void lastBattleWithUnknownNames_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("unit") << "Inf_Spear_Yari_Samurai"
                              << "Inf_Spear_Yari_Gardener"
                              << "names the unit \"Inf_Spear_Yari_Gardener\"";
        QTest::newRow("faction") << "<faction>date</faction>"
                                 << "<faction>vikings</faction>"
                                 << "names the faction \"vikings\"";
        QTest::newRow("map") << "BattleTerrain/presets/HB_Sekigahara/"
                             << "BattleTerrain/x/"
                             << "names the map \"BattleTerrain/x/\"";
    }

    void lastBattleWithUnknownNames() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, complaint);
        UiHarness tool;
        tool.start();
        compose(tool, QStringLiteral("Sekigahara"), {QStringLiteral("ImgSamYari")},
                {QStringLiteral("ImgNinja")});
        const QByteArray written = generate(tool);
        writeFile(battlePath(tool), QString::fromUtf8(written).replace(from, to).toUtf8());
        tool.click("LabelReset");
        tool.messages.shown.clear();
        tool.click("LabelLastBattle");
        QCOMPARE(tool.messages.shown.size(), 1);
        QCOMPARE(tool.messages.shown.constFirst().title, QStringLiteral("Oops"));
        QVERIFY2(tool.messages.shown.constFirst().text.contains(complaint),
                 qPrintable(tool.messages.shown.constFirst().text));
        QVERIFY(tool.visible("ComboList"));
        QVERIFY(tool.entries("ListGood").isEmpty());
    }

    // A whole battle from the keyboard: Tab to a control, Enter or Space to press it, the
    // arrow keys between unit pictures.
    void wholeBattleFromTheKeyboard() {
        UiHarness tool;
        tool.start();
        QVERIFY(QTest::qWaitForWindowActive(tool.form()));
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        const auto focused = [] {
            return QApplication::focusWidget()->objectName();
        };
        const auto tabTo = [&](const QString& name) {
            for (int i = 0; i < 80 && focused() != name; ++i)
                press(Qt::Key_Tab);
            return focused() == name;
        };

        QCOMPARE(focused(), QStringLiteral("ComboList"));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(tool.widget<QComboBox>("ComboList")->currentText(),
                 QStringLiteral("Sekigahara - Flatlands"));
        QVERIFY(tabTo(QStringLiteral("LabelContinue")));
        press(Qt::Key_Return);
        QVERIFY(tool.visible("ListGood"));

        // The pictures are one stop: Tab comes to the first, the arrows go on from there. Two
        // samurai with yari, then one step right: the naginata.
        QVERIFY(tabTo(QStringLiteral("ImgAshKatana")));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("ImgSamYari"));
        press(Qt::Key_Space);
        press(Qt::Key_Enter);
        press(Qt::Key_Right);
        QCOMPARE(focused(), QStringLiteral("ImgSamNaginata"));
        press(Qt::Key_Space);
        QCOMPARE(tool.entries("ListGood"),
                 (QStringList{"Inf_Spear_Yari_Samurai", "Inf_Spear_Yari_Samurai",
                              "Inf_Heavy_Naginata_Samurai"}));
        // End of the row, then back to the Great Guard; down to the musketeers below it, up
        // again, left to bow cavalry.
        press(Qt::Key_End);
        QCOMPARE(focused(), QStringLiteral("ImgMagonel"));
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("ImgGreatGuard"));
        press(Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("ImgSamGun"));
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("ImgCavBow"));

        QVERIFY(tabTo(QStringLiteral("ImageEnemy")));
        press(Qt::Key_Return);
        QCOMPARE(tool.caption("LabelWho"), QStringLiteral("Enemy Army 0/19"));
        // Tab comes back to the picture the keyboard was on last.
        QVERIFY(tabTo(QStringLiteral("ImgCavBow")));
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Left);
        QCOMPARE(focused(), QStringLiteral("ImgNinja"));
        press(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("ImageYou")));
        press(Qt::Key_Space);

        QVERIFY(tabTo(QStringLiteral("LabelDayNight")));
        press(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("LabelFac")));
        press(Qt::Key_Space);
        QVERIFY(tabTo(QStringLiteral("ComboFaction1")));
        press(Qt::Key_Down);
        QVERIFY(tabTo(QStringLiteral("ComboFaction2")));
        press(Qt::Key_End);
        QVERIFY(tabTo(QStringLiteral("LabelNext")));
        press(Qt::Key_Return);

        QVERIFY(isDone(tool.messages.shown.constLast()));
        const QString file = QString::fromUtf8(readFile(battlePath(tool)));
        QVERIFY(file.contains(QStringLiteral("<faction>amako</faction>")));
        QVERIFY(file.contains(QStringLiteral("<faction>yamana</faction>")));
        QCOMPARE(file.count(QStringLiteral("Inf_Spear_Yari_Samurai")), 2);
        QVERIFY(file.contains(QStringLiteral("Inf_Special_Kisho_Ninjas")));
        QCOMPARE(tool.caption("LabelDayNight"), QStringLiteral("Time: Night"));
        QVERIFY(QFile::exists(tool.dataFile(QStringLiteral("Torivane/BattleXMLs"))));
    }

    // The keyboard comes to the unit pictures as one stop, then to the rest from top left to
    // bottom right; each control that acts on a click is known by its readable name.
    void focusChainAndNames() {
        UiHarness tool;
        tool.start();
        tool.enterArmyScreen();
        QStringList chain;
        QWidget* first = tool.widget("ImgAshKatana");
        QWidget* at = first;
        do {
            if (at->isVisible() && at->focusPolicy() & Qt::TabFocus)
                chain << at->objectName();
            at = at->nextInFocusChain();
        } while (at != first && chain.size() < 200);
        // The pictures are one stop, the first of them until the keyboard moves on.
        QStringList expected{QStringLiteral("ImgAshKatana")};
        expected << QStringList{"ImageYou",        "ImageEnemy", "ListGood",
                                "LabelUnitsize",   "LabelGens",  "LabelSaveBattle",
                                "LabelBattleCard", "LabelReset", "LabelFac",
                                "LabelRandomArmy", "LabelAbout", "LabelDayNight",
                                "LabelCopyCode",   "LabelNext"};
        QCOMPARE(chain, expected);

        // Assistive technology meets each of them as a button with its readable name.
        const auto announced = [&tool](const QString& name) {
            QWidget* control = tool.form()->findChild<QWidget*>(name);
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(control);
            return button && button->role() == QAccessible::Button
                       ? button->text(QAccessible::Name)
                       : QStringLiteral("(not a button)");
        };
        for (const setup::UnitType& unit : setup::UnitCatalogue)
            QCOMPARE(announced(setup::toQString(unit.Picture)),
                     setup::toQString(unit.ReadableName));
        QCOMPARE(announced(QStringLiteral("ImageYou")), QStringLiteral("Your army"));
        QCOMPARE(announced(QStringLiteral("ImageEnemy")), QStringLiteral("Enemy army"));
        for (const char* name : {"LabelNext", "LabelUnitsize", "LabelGens", "LabelFac"})
            QCOMPARE(announced(QLatin1String(name)), tool.caption(name));
        QCOMPARE(announced(QStringLiteral("LabelTip")), QStringLiteral("(not a button)"));
        // A screen reader can press them.
        QAccessible::queryAccessibleInterface(tool.widget("ImgNinja"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(tool.entries("ListGood"), QStringList{"Inf_Special_Kisho_Ninjas"});

        // The focus shows: a picture with the focus looks different.
        QWidget* yari = tool.widget("ImgSamYari");
        const QImage plain = yari->grab().toImage();
        yari->setFocus(Qt::TabFocusReason);
        QVERIFY(yari->grab().toImage() != plain);
    }
};

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
