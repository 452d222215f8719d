// Random battles: even armies of mixed units, drawn from the random source alone.
#include "RandomBattle.h"

#include "support/Battles.h"
#include "support/FakeRandom.h"
#include "support/Invariants.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <set>

using namespace torivane;
using namespace torivane::tests;
using setup::Side;

namespace {

int kinds(const setup::Army& army) {
    std::set<setup::UnitKind> seen;
    for (const setup::UnitType* unit : army.units)
        seen.insert(unit->Kind);
    return static_cast<int>(seen.size());
}

// The difference of the two armies' soldiers in percent of the larger.
double difference(const setup::Battle& battle) {
    const int a = setup::armyStrength(battle, Side::Player);
    const int b = setup::armyStrength(battle, Side::Enemy);
    return 100.0 * std::abs(a - b) / std::max(a, b);
}

} // namespace

class TestRandomBattle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void evenStrength() {
        QVERIFY(generation::evenStrength(1000, 950));
        QVERIFY(generation::evenStrength(950, 1000));
        QVERIFY(!generation::evenStrength(1000, 949));
        QVERIFY(generation::evenStrength(0, 0));
    }

    void thousandBattles_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("removeGenerals");
        QTest::newRow("100 %, generals") << 1.0f << false;
        QTest::newRow("25 %, no generals") << 0.25f << true;
        QTest::newRow("300 %, generals") << 3.0f << false;
    }

    // For 1,000 draws: the armies within their limits and as large as they may be, their
    // soldiers within 5 %, three kinds of unit in each, two different clans, the options kept.
    void thousandBattles() {
        QFETCH(float, scale);
        QFETCH(bool, removeGenerals);
        setup::Battle options;
        options.night = true;
        options.unitSizeScale = scale;
        options.removeGenerals = removeGenerals;
        std::array<int, 6> histogram{}; // differences of 0-1 %, 1-2 %, ... 5 %
        std::set<const setup::MapType*> maps;
        double largest = 0;
        for (int seed = 0; seed < 1000; ++seed) {
            FixedUnit random((seed + 0.5) / 1000.0);
            const setup::Battle battle = generation::randomBattle(options, random);
            QVERIFY2(brokenRule(battle).isEmpty(), qPrintable(brokenRule(battle)));
            QVERIFY(battle.map);
            maps.insert(battle.map);
            QVERIFY(battle.player.faction && battle.enemy.faction);
            QVERIFY(battle.player.faction != battle.enemy.faction);
            QCOMPARE(battle.night, true);
            QCOMPARE(battle.unitSizeScale, scale);
            QCOMPARE(battle.removeGenerals, removeGenerals);
            for (const Side side : {Side::Player, Side::Enemy}) {
                QCOMPARE(setup::unitCount(battle, side), setup::armySizeLimit(battle));
                QVERIFY(kinds(setup::armyOf(battle, side)) >= 3);
            }
            const double apart = difference(battle);
            QVERIFY2(apart <= 5.0, qPrintable(QString::number(apart)));
            largest = std::max(largest, apart);
            ++histogram[static_cast<std::size_t>(std::min(5.0, std::floor(apart)))];
        }
        QCOMPARE(maps.size(), setup::BattleMap.size());
        qInfo("soldier differences over 1,000 battles: %d below 1 %%, %d 1-2 %%, %d 2-3 %%, "
              "%d 3-4 %%, %d 4-5 %%, %d at 5 %%; the largest %.2f %%",
              histogram[0], histogram[1], histogram[2], histogram[3], histogram[4], histogram[5],
              largest);
    }

    // The same draw gives the same battle.
    void repeatable() {
        FixedUnit first(0.25);
        FixedUnit second(0.25);
        QCOMPARE(generation::randomBattle({}, first), generation::randomBattle({}, second));
    }

    // One army drawn to match the other: as many units, even soldiers; against an empty army,
    // as many units as it may hold.
    void oneArmy() {
        setup::Battle battle = makeValue(QStringLiteral("Castle Siege"), 1.5f, false,
                                         {QStringLiteral("ImgAshSpear"), QStringLiteral("ImgNinja"),
                                          QStringLiteral("ImgSamBow"), QStringLiteral("ImgArty"),
                                          QStringLiteral("ImgCavBow")},
                                         {});
        for (int seed = 0; seed < 200; ++seed) {
            FixedUnit random((seed + 0.5) / 200.0);
            battle.enemy.units = generation::randomArmy(battle, Side::Enemy, random);
            QCOMPARE(setup::unitCount(battle, Side::Enemy), 5);
            QVERIFY(kinds(battle.enemy) >= 3);
            QVERIFY2(difference(battle) <= 5.0, qPrintable(QString::number(difference(battle))));
        }
        battle.enemy.units.clear();
        FixedUnit random(0.5);
        QCOMPARE(generation::randomArmy(battle, Side::Player, random).size(), 19u);
    }
};

QTEST_GUILESS_MAIN(TestRandomBattle)
#include "tst_random_battle.moc"
