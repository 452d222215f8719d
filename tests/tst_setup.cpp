#include "BattleSetup.h"
#include "Snapshot.h"
#include "Tables.h"

#include <QTest>

#include <algorithm>
#include <set>

using namespace torivane;
using namespace torivane::setup;

namespace {

BattleSetup loadedBattle() {
    BattleSetup battle;
    applyLoadDefaults(battle, QStringLiteral("player"));
    battle.UnitPickingEnabled = true;
    return battle;
}

void add(BattleSetup& battle, std::string_view picture, int times = 1) {
    for (int i = 0; i < times; ++i) {
        setPendingUnit(battle, *findUnitByPicture(picture));
        addPendingUnit(battle);
    }
}

// Slots 0 to count - 1 filled, the rest free.
bool slotsFollowCount(const ArmyRoster& roster, int count) {
    for (int i = 0; i < SlotCount; ++i) {
        const UnitSlot& slot = roster.Slots[static_cast<std::size_t>(i)];
        const bool filled = !slot.UnitKey.isEmpty();
        if (filled != (i < count))
            return false;
        if (!filled && (!slot.UnitCategory.isEmpty() || slot.UnitSoldiers != 0))
            return false;
    }
    return true;
}

} // namespace

class TestSetup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadDefaults() {
        BattleSetup battle;
        battle.SelectedMap = QStringLiteral("Castle Siege");
        battle.PlayerFaction = QStringLiteral("oda");
        applyLoadDefaults(battle, std::nullopt);
        QCOMPARE(battle.PlayerUnitCount, 0);
        QCOMPARE(battle.EnemyUnitCount, 0);
        QCOMPARE(battle.ArmySizeLimit, 19);
        QCOMPARE(battle.UnitSizeScale, 1.0f);
        QVERIFY(!battle.RemoveGenerals);
        QVERIFY(battle.TargetIsPlayerArmy);
        QVERIFY(!battle.UnitPickingEnabled);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 0));
        QVERIFY(slotsFollowCount(battle.EnemyRoster, 0));
        // The load leaves the map and factions alone.
        QCOMPARE(battle.SelectedMap, QStringLiteral("Castle Siege"));
        QCOMPARE(battle.PlayerFaction, QStringLiteral("oda"));
    }

    void generalName_data() {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("expected");
        const QString fallback = QStringLiteral("Ishida Mitsunari");
        const QString name24 = QStringLiteral("abcdefghijklmnopqrstuvwx");
        QTest::newRow("unavailable") << false << QString() << fallback;
        QTest::newRow("empty") << true << QString() << fallback;
        QTest::newRow("plain") << true << QStringLiteral("hiroshi") << QStringLiteral("hiroshi");
        QTest::newRow("24 characters taken whole") << true << name24 << name24;
        QTest::newRow("25 characters") << true << name24 + QLatin1Char('y') << fallback;
        QTest::newRow("non-ASCII") << true << QStringLiteral("Jürgen") << QStringLiteral("Jürgen");
        QTest::newRow("CJK") << true << QStringLiteral("山田") << QStringLiteral("山田");
        QTest::newRow("24 CJK characters")
            << true << QString(24, QChar(0x5C71)) << QString(24, QChar(0x5C71));
    }

    void generalName() {
        QFETCH(bool, available);
        QFETCH(QString, login);
        QFETCH(QString, expected);
        BattleSetup battle;
        applyLoadDefaults(battle, available ? std::optional<QString>(login) : std::nullopt);
        QCOMPARE(battle.GeneralName, expected);
    }

    void unitsFillSlotsInClickOrder() {
        BattleSetup battle = loadedBattle();
        add(battle, "ImgSamKatana", 3);
        QCOMPARE(battle.PlayerUnitCount, 3);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 3));
        for (int i = 0; i < 3; ++i) {
            const UnitSlot& slot = battle.PlayerRoster.Slots[static_cast<std::size_t>(i)];
            QCOMPARE(slot.UnitKey, QStringLiteral("Inf_Sword_Katana_Samurai"));
            QCOMPARE(slot.UnitSoldiers, 160);
            QCOMPARE(slot.UnitCategory, QStringLiteral("infantry_melee"));
        }

        battle.TargetIsPlayerArmy = false;
        add(battle, "ImgMagonel");
        add(battle, "ImgNinja");
        QCOMPARE(battle.PlayerUnitCount, 3);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 3));
        QCOMPARE(battle.EnemyUnitCount, 2);
        QCOMPARE(battle.EnemyRoster.Slots[0].UnitCategory, QStringLiteral("infantry"));
        QCOMPARE(battle.EnemyRoster.Slots[0].UnitSoldiers, 40);
        QCOMPARE(battle.EnemyRoster.Slots[1].UnitCategory, QStringLiteral("infantry_melee"));
        QCOMPARE(battle.EnemyRoster.Slots[1].UnitSoldiers, 60);
    }

    void nothingIsAddedWhilePickingIsOff() {
        BattleSetup battle;
        applyLoadDefaults(battle, std::nullopt);
        setPendingUnit(battle, UnitCatalogue[0]);
        QVERIFY(!addPendingUnit(battle));
        QCOMPARE(battle.PlayerUnitCount, 0);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 0));
    }

    void armySizeLimitAndTrim() {
        BattleSetup battle = loadedBattle();
        add(battle, "ImgAshSpear", 20);
        QCOMPARE(battle.PlayerUnitCount, 19);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 19));

        setRemoveGenerals(battle, true);
        QCOMPARE(battle.ArmySizeLimit, 20);
        add(battle, "ImgNinja", 2);
        QCOMPARE(battle.PlayerUnitCount, 20);
        QCOMPARE(battle.PlayerRoster.Slots[19].UnitKey, QStringLiteral("Inf_Special_Kisho_Ninjas"));
        battle.TargetIsPlayerArmy = false;
        add(battle, "ImgArty", 12);

        const TrimResult trimmed = setRemoveGenerals(battle, false);
        QVERIFY(trimmed.playerTrimmed);
        QVERIFY(!trimmed.enemyTrimmed);
        QCOMPARE(battle.ArmySizeLimit, 19);
        QVERIFY(!battle.RemoveGenerals);
        QCOMPARE(battle.PlayerUnitCount, 19);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 19));
        QCOMPARE(battle.EnemyUnitCount, 12);
        QVERIFY(slotsFollowCount(battle.EnemyRoster, 12));

        // Without generals again, the next unit takes slot 19 once more.
        setRemoveGenerals(battle, true);
        battle.TargetIsPlayerArmy = true;
        add(battle, "ImgCavBow");
        QCOMPARE(battle.PlayerUnitCount, 20);
        QCOMPARE(battle.PlayerRoster.Slots[19].UnitKey, QStringLiteral("Cav_Missile_Bow_Cavalry"));
    }

    void trimBothFullSides() {
        BattleSetup battle = loadedBattle();
        setRemoveGenerals(battle, true);
        add(battle, "ImgSamYari", 20);
        battle.TargetIsPlayerArmy = false;
        add(battle, "ImgSamBow", 20);
        const TrimResult trimmed = setRemoveGenerals(battle, false);
        QVERIFY(trimmed.playerTrimmed && trimmed.enemyTrimmed);
        QCOMPARE(battle.PlayerUnitCount, 19);
        QCOMPARE(battle.EnemyUnitCount, 19);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 19));
        QVERIFY(slotsFollowCount(battle.EnemyRoster, 19));
    }

    void removingUnitsCompactsTheArmy_data() {
        QTest::addColumn<bool>("enemySide");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("removed");
        QTest::newRow("one in the middle") << false << QList<int>{9} << 1;
        QTest::newRow("first and last") << true << QList<int>{0, 19} << 2;
        QTest::newRow("several apart, unsorted") << false << QList<int>{17, 2, 5, 11} << 4;
        QTest::newRow("all") << true << [] {
            QList<int> all;
            for (int i = 0; i < SlotCount; ++i)
                all << i;
            return all;
        }() << 20;
        QTest::newRow("none") << false << QList<int>{} << 0;
        QTest::newRow("outside the army and repeated") << false << QList<int>{-1, 20, 3, 3} << 1;
    }

    // What remains is exactly the army that adding only the remaining units would have made.
    void removingUnitsCompactsTheArmy() {
        QFETCH(bool, enemySide);
        QFETCH(QList<int>, positions);
        QFETCH(int, removed);
        const Side side = enemySide ? Side::Enemy : Side::Player;
        BattleSetup battle = loadedBattle();
        setRemoveGenerals(battle, true);
        std::vector<std::string_view> pictures;
        for (int i = 0; i < SlotCount; ++i)
            pictures.push_back(UnitCatalogue[static_cast<std::size_t>(i + 3)].Picture);
        for (const bool enemy : {false, true}) {
            battle.TargetIsPlayerArmy = !enemy;
            for (const std::string_view picture : pictures)
                add(battle, picture);
        }
        FillScriptNames(battle);
        const ArmyRoster otherBefore = rosterOf(battle, enemySide ? Side::Player : Side::Enemy);

        QCOMPARE(removeUnits(battle, side, std::vector<int>(positions.begin(), positions.end())),
                 removed);

        BattleSetup expected = loadedBattle();
        setRemoveGenerals(expected, true);
        expected.TargetIsPlayerArmy = !enemySide;
        for (int i = 0; i < SlotCount; ++i)
            if (!positions.contains(i))
                add(expected, pictures[static_cast<std::size_t>(i)]);
        QCOMPARE(countOf(battle, side), countOf(expected, side));
        QVERIFY(slotsFollowCount(rosterOf(battle, side), SlotCount - removed));
        for (std::size_t i = 0; i < SlotCount; ++i) {
            const UnitSlot& got = rosterOf(battle, side).Slots[i];
            const UnitSlot& want = rosterOf(expected, side).Slots[i];
            QCOMPARE(got.UnitKey, want.UnitKey);
            QCOMPARE(got.UnitCategory, want.UnitCategory);
            QCOMPARE(got.UnitSoldiers, want.UnitSoldiers);
        }
        // The other army is untouched.
        const ArmyRoster& other = rosterOf(battle, enemySide ? Side::Player : Side::Enemy);
        for (std::size_t i = 0; i < SlotCount; ++i)
            QCOMPARE(other.Slots[i].UnitKey, otherBefore.Slots[i].UnitKey);
        QCOMPARE(countOf(battle, enemySide ? Side::Player : Side::Enemy), SlotCount);
    }

    void clearFreesEverySlotButKeepsScriptNames() {
        BattleSetup battle = loadedBattle();
        add(battle, "ImgGreatGuard", 5);
        battle.TargetIsPlayerArmy = false;
        add(battle, "ImgRockets", 7);
        FillScriptNames(battle);
        battle.SelectedMap = QStringLiteral("Sekigahara");
        clearRosters(battle);
        QCOMPARE(battle.PlayerUnitCount, 0);
        QCOMPARE(battle.EnemyUnitCount, 0);
        QVERIFY(slotsFollowCount(battle.PlayerRoster, 0));
        QVERIFY(slotsFollowCount(battle.EnemyRoster, 0));
        QCOMPARE(battle.PlayerRoster.Slots[4].ScriptName, QStringLiteral("Ukita_Hideie_4"));
        QCOMPARE(battle.SelectedMap, QStringLiteral("Sekigahara"));
    }

    void fillScriptNamesCoversEverySlot() {
        BattleSetup battle = loadedBattle();
        add(battle, "ImgAshBow", 3);
        FillScriptNames(battle);
        QCOMPARE(battle.PlayerRoster.Slots[3].ScriptName, QStringLiteral("Gamo_Bitchu_2"));
        QVERIFY(battle.PlayerRoster.Slots[3].UnitKey.isEmpty());
        QCOMPARE(battle.PlayerRoster.Slots[9].ScriptName, QStringLiteral("Otani_Yoshitsugu"));
        QCOMPARE(battle.PlayerRoster.Slots[19].ScriptName, QStringLiteral("Otani_Yoshitsugu"));
        QCOMPARE(battle.EnemyRoster.Slots[6].ScriptName, QStringLiteral("Tokugawa_Main_body_1"));
        QCOMPARE(battle.EnemyRoster.Slots[18].ScriptName, QStringLiteral("Tokugawa_Main_body_1"));
        for (std::size_t i = 0; i < SlotCount; ++i) {
            QCOMPARE(battle.PlayerRoster.Slots[i].ScriptName, toQString(PlayerScriptNames[i]));
            QCOMPARE(battle.EnemyRoster.Slots[i].ScriptName, toQString(EnemyScriptNames[i]));
        }
    }

    void tablesHoldTheirShape() {
        std::set<std::string_view> keys;
        std::set<std::string_view> pictures;
        for (const UnitType& unit : UnitCatalogue) {
            keys.insert(unit.UnitKey);
            pictures.insert(unit.Picture);
            QVERIFY(findUnitByPicture(unit.Picture) == &unit);
        }
        QCOMPARE(keys.size(), UnitCatalogue.size());
        QCOMPARE(pictures.size(), UnitCatalogue.size());
        QVERIFY(!findUnitByPicture("ImageYou"));

        QCOMPARE(FactionList.size(), 49u);
        QVERIFY(std::is_sorted(FactionList.begin(), FactionList.end(),
                               [](const auto& a, const auto& b) { return a.Key < b.Key; }));
        QVERIFY(FactionList.front().Key == "amako");
        QVERIFY(FactionList.back().Key == "yamana");

        QVERIFY(BattleMap[0].Caption == "Sekigahara");
        QVERIFY(BattleMap[1].Caption == "Sekigahara - Flatlands");
        QVERIFY(BattleMap[2].Caption == "Castle Siege");
    }

    void snapshotTakesTheWindowsChoices() {
        BattleSetup battle = loadedBattle();
        add(battle, "ImgSamGun", 3);
        battle.TargetIsPlayerArmy = false;
        add(battle, "ImgBowMonk", 5);
        const generation::WindowChoices choices{3, 5, QStringLiteral("oda"), QStringLiteral("oda")};
        generation::takeSnapshot(battle, choices);
        QCOMPARE(battle.PlayerUnitTotal, 3);
        QCOMPARE(battle.EnemyUnitTotal, 5);
        QCOMPARE(battle.PlayerUnitCount, 3);
        QCOMPARE(battle.EnemyUnitCount, 5);
        QCOMPARE(battle.PlayerFaction, QStringLiteral("oda"));
        QCOMPARE(battle.EnemyFaction, QStringLiteral("oda"));
        QCOMPARE(battle.EnemyRoster.Slots[4].ScriptName, QStringLiteral("Kanamori_Nagachika"));

        // A second generation without changes takes the same snapshot.
        const BattleSetup first = battle;
        generation::takeSnapshot(battle, choices);
        QCOMPARE(battle.PlayerUnitTotal, first.PlayerUnitTotal);
        QCOMPARE(battle.EnemyUnitTotal, first.EnemyUnitTotal);
        for (std::size_t i = 0; i < SlotCount; ++i)
            QCOMPARE(battle.EnemyRoster.Slots[i].ScriptName, first.EnemyRoster.Slots[i].ScriptName);
    }
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
