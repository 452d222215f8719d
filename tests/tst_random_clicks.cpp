/*
 * A seeded random walk drives the running user interface through the test harness and checks the
 * program's invariants after each action. Each of 4000 steps may send an undo or redo keystroke,
 * pick from a drop-down, or remove units from the visible army, and then clicks a random visible
 * clickable widget. After every click, keystroke and removal, brokenInvariant must return an empty
 * text, or the test fails with the action that led there. Before each save or open click, the path
 * the file dialog should answer is queued in tool.dialogs.answers. At the end, counters show that
 * each kind of action happened often enough, and the queue must be empty.
 */
#include "Widgets.h"

#include "support/Compose.h"
#include "support/UiHarness.h"

#include <QAction>
#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace torivane;
using namespace torivane::tests;

namespace {

const char* const OtherClickables[] = {
    "LabelContinue",   "LabelFac",        "LabelNext",       "LabelDayNight", "LabelUnitsize",
    "LabelGens",       "LabelReset",      "LabelAbout",      "ImageYou",      "ImageEnemy",
    "LabelSaveBattle", "LabelOpenBattle", "LabelLastBattle",
};

// Undo or redo with the keys, wherever the focus is.
QString undoOrRedoAtRandom(UiHarness& tool, QRandomGenerator& random) {
    // Falls back to the form when no widget has focus, so the shortcut still reaches the window.
    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : tool.form();
    // bounded(3) gives 0 to 2, so Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z each come about a third of the
    // time; the returned label goes into the failure message.
    switch (random.bounded(3)) {
    case 0:
        QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier);
        return QStringLiteral("undo");
    case 1:
        QTest::keyClick(at, Qt::Key_Y, Qt::ControlModifier);
        return QStringLiteral("redo");
    default:
        QTest::keyClick(at, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        return QStringLiteral("redo with shift");
    }
}

// Selects some entries and removes them with a key, double-clicks one, or removes them all.
QString removeUnitsAtRandom(ui::ArmyList& list, QRandomGenerator& random) {
    const auto place = [&list](int row) {
        return entryCentre(&list, row);
    };
    // way is 0 to 9: 0 (one time in ten) removes everything, 1 to 3 double-click, 4 to 6 select
    // and press Delete, 7 to 9 select and press Backspace.
    const int way = random.bounded(10);
    if (way == 0) {
        list.removeAllAction()->trigger();
        return QStringLiteral("all");
    }
    if (way < 4) {
        // Needs a non-empty list, because bounded(count) needs a positive bound; the caller checks
        // count() > 0.
        const QPoint at = place(random.bounded(list.count()));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        return QStringLiteral("double-click");
    }
    list.setFocus();
    // One to three clicks: the first has no modifier and the rest hold Ctrl, and the random rows
    // may repeat.
    const int picks = 1 + random.bounded(3);
    for (int i = 0; i < picks; ++i)
        QTest::mouseClick(list.viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                          place(random.bounded(list.count())));
    QTest::keyClick(&list, way < 7 ? Qt::Key_Delete : Qt::Key_Backspace);
    return QStringLiteral("%1 selected and a key").arg(picks);
}

} // namespace

class TestRandomClicks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void invariantsHoldAfterEveryClick() {
        UiHarness tool;
        tool.start();
        // A fixed seed replays the same sequence on every run, so a click number in a failure
        // message points to the same step again.
        QRandomGenerator random(20261213);
        QStringList clickables = unitPictureNames();
        for (const char* name : OtherClickables)
            clickables << QLatin1String(name);

        int clicks = 0;
        int removals = 0;
        int generated = 0;
        int undos = 0;
        int saves = 0;
        int opened = 0;
        const QString battles = tool.dataFile(QStringLiteral("Torivane/Battles"));
        // Each step may undo or redo (1 in 5), pick from a drop-down (1 in 8) and remove units (1
        // in 6), then makes one click.
        for (int step = 0; step < 4000; ++step) {
            // Now and then take a step back or forward.
            if (random.bounded(5) == 0) {
                const QString how = undoOrRedoAtRandom(tool, random);
                ++undos;
                const QString broken = brokenInvariant(tool);
                QVERIFY2(broken.isEmpty(),
                         qPrintable(QStringLiteral("after %1: %2").arg(how, broken)));
            }
            // Now and then pick from a drop-down, as a player would between clicks.
            if (random.bounded(8) == 0) {
                // ComboList comes a third of the time, and each faction box a third (two thirds
                // times one half).
                const char* combo = random.bounded(3) == 0 ? "ComboList"
                                    : random.bounded(2)    ? "ComboFaction1"
                                                           : "ComboFaction2";
                auto* box = tool.widget<QComboBox>(combo);
                if (box->isVisible())
                    box->setCurrentIndex(random.bounded(box->count()));
            }
            // Now and then take units out of the visible army, in one of the player's ways.
            if (random.bounded(6) == 0) {
                auto* list =
                    tool.widget<ui::ArmyList>(tool.visible("ListGood") ? "ListGood" : "ListBad");
                if (list->isVisible() && list->count() > 0) {
                    const QString how = removeUnitsAtRandom(*list, random);
                    ++removals;
                    const QString broken = brokenInvariant(tool);
                    QVERIFY2(broken.isEmpty(),
                             qPrintable(QStringLiteral("after removal %1 (%2): %3")
                                            .arg(removals)
                                            .arg(how, broken)));
                }
            }
            const QString name = clickables.at(random.bounded(clickables.size()));
            QWidget* target = tool.widget(name.toLatin1().constData());
            // Hidden targets are skipped uncounted, so clicks stays below 4000.
            if (!target->isVisible())
                continue;
            if (name == QLatin1String("LabelNext"))
                ++generated;
            // The file dialogs are answered with one of a few battles, or cancelled.
            if (name == QLatin1String("LabelSaveBattle") ||
                name == QLatin1String("LabelOpenBattle")) {
                // Picks 0 to 2 queue the path of b0, b1 or b2, so saves and opens reuse the same
                // three files; pick 3 queues nothing.
                const int pick = random.bounded(4);
                if (pick < 3)
                    tool.dialogs.answers << QDir(battles).filePath(QStringLiteral("b%1").arg(pick) +
                                                                   QStringLiteral(".torivane"));
                // Counts the click whether the dialog is answered or not.
                ++(name == QLatin1String("LabelSaveBattle") ? saves : opened);
            }
            QTest::mouseClick(target, Qt::LeftButton);
            ++clicks;
            const QString broken = brokenInvariant(tool);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(
                         QStringLiteral("after click %1 on %2: %3").arg(clicks).arg(name, broken)));
        }
        // Lower bounds show that the walk reached each path; for example, undo comes about once in
        // five steps, roughly 800 times in 4000, well over 500.
        QVERIFY(clicks > 2000);
        QVERIFY(generated > 10);
        QVERIFY(removals > 100);
        QVERIFY(undos > 500);
        QVERIFY(saves > 20);
        QVERIFY(opened > 20);
        // Every queued path must have been taken, so each save or open click opened a dialog.
        QVERIFY(tool.dialogs.answers.isEmpty());
    }
};

QTEST_MAIN(TestRandomClicks)
#include "tst_random_clicks.moc"
