#include "Widgets.h"

#include "support/UiHarness.h"

#include <QRandomGenerator>
#include <QTest>

using namespace torivane;
using namespace torivane::tests;

namespace {

const char* const OtherClickables[] = {
    "LabelContinue", "LabelFac",   "LabelNext",  "LabelDayNight", "LabelUnitsize",
    "LabelGens",     "LabelReset", "LabelAbout", "ImageYou",      "ImageEnemy",
};

// The rules that hold between the battle being composed and the window after every click.
QString brokenInvariant(const UiHarness& tool) {
    const setup::BattleSetup& battle = tool.battle;
    if (battle.ArmySizeLimit != (battle.RemoveGenerals ? 20 : 19))
        return QStringLiteral("limit does not follow the generals");
    for (const auto side : {setup::Side::Player, setup::Side::Enemy}) {
        const int count = setup::countOf(battle, side);
        if (count < 0 || count > battle.ArmySizeLimit || battle.ArmySizeLimit > 20)
            return QStringLiteral("count %1 outside 0..%2").arg(count).arg(battle.ArmySizeLimit);
        const QStringList entries =
            tool.entries(side == setup::Side::Player ? "ListGood" : "ListBad");
        if (entries.size() != count)
            return QStringLiteral("%1 list entries for a count of %2")
                .arg(entries.size())
                .arg(count);
        const setup::ArmyRoster& roster = setup::rosterOf(battle, side);
        for (int i = 0; i < setup::SlotCount; ++i) {
            const setup::UnitSlot& slot = roster.Slots[static_cast<std::size_t>(i)];
            if (i < count && (slot.UnitKey.isEmpty() || slot.UnitKey != entries.at(i)))
                return QStringLiteral("slot %1 does not match its list entry").arg(i);
            if (i >= count &&
                (!slot.UnitKey.isEmpty() || !slot.UnitCategory.isEmpty() || slot.UnitSoldiers != 0))
                return QStringLiteral("slot %1 is not free").arg(i);
        }
    }
    const bool youFramed = tool.widget<ui::PictureLabel>("ImageYou")->hasBorder();
    const bool enemyFramed = tool.widget<ui::PictureLabel>("ImageEnemy")->hasBorder();
    if (youFramed == enemyFramed || youFramed != battle.TargetIsPlayerArmy)
        return QStringLiteral("side pictures do not show the targeted side");
    return {};
}

} // namespace

class TestRandomClicks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void invariantsHoldAfterEveryClick() {
        UiHarness tool;
        tool.start();
        QRandomGenerator random(20261213);
        QStringList clickables = unitPictureNames();
        for (const char* name : OtherClickables)
            clickables << QLatin1String(name);

        int clicks = 0;
        int generated = 0;
        for (int step = 0; step < 4000; ++step) {
            // Now and then pick from a drop-down, as a player would between clicks.
            if (random.bounded(8) == 0) {
                const char* combo = random.bounded(3) == 0 ? "ComboList"
                                    : random.bounded(2)    ? "ComboFaction1"
                                                           : "ComboFaction2";
                auto* box = tool.widget<QComboBox>(combo);
                if (box->isVisible())
                    box->setCurrentIndex(random.bounded(box->count()));
            }
            const QString name = clickables.at(random.bounded(clickables.size()));
            QWidget* target = tool.widget(name.toLatin1().constData());
            if (!target->isVisible())
                continue;
            if (name == QLatin1String("LabelNext"))
                ++generated;
            QTest::mouseClick(target, Qt::LeftButton);
            ++clicks;
            const QString broken = brokenInvariant(tool);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(
                         QStringLiteral("after click %1 on %2: %3").arg(clicks).arg(name, broken)));
        }
        QVERIFY(clicks > 2000);
        QVERIFY(generated > 10);
    }
};

QTEST_MAIN(TestRandomClicks)
#include "tst_random_clicks.moc"
