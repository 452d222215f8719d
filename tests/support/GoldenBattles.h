#pragma once

#include "Battles.h"

#include "Battle.h"

#include <QList>
#include <QString>

#include <vector>

namespace torivane::tests {

// One golden battle file in tests/data/battles/ and the battle it is written from, with the
// portrait numbers its generals were drawn.
struct GoldenBattle {
    const char* name;
    QString file;
    setup::Battle battle;
    QList<int> portraits;
};

inline const QStringList PlayerExample{QStringLiteral("ImgCavSpearYari"),
                                       QStringLiteral("ImgSamYari"), QStringLiteral("ImgAshBow")};
inline const QStringList EnemyExample{QStringLiteral("ImgCavSpearYari"),
                                      QStringLiteral("ImgAshSpear"), QStringLiteral("ImgAshGun")};

inline std::vector<GoldenBattle> goldenBattles() {
    const auto value = [](const char* map, float scale, bool removeGenerals,
                          const QStringList& player, const QStringList& enemy,
                          const char* playerFaction, const char* enemyFaction) {
        return makeValue(QString::fromLatin1(map), scale, removeGenerals, player, enemy,
                         QString::fromLatin1(playerFaction), QString::fromLatin1(enemyFaction));
    };
    // The player's army of the unit-placement example, the enemy's of the enemy example.
    return {
        {"Sekigahara, generals, 100%",
         QStringLiteral("sekigahara_generals_100.xml"),
         value("Sekigahara", 1.0f, false, PlayerExample, EnemyExample, "takeda", "tokugawa"),
         {42, 7}},
        {"Castle Siege, generals, 150%",
         QStringLiteral("castle_siege_generals_150.xml"),
         value("Castle Siege", 1.5f, false, PlayerExample, EnemyExample, "ishida", "tokugawa"),
         {42, 7}},
        {"Castle Siege, no generals, 50%",
         QStringLiteral("castle_siege_no_generals_50.xml"),
         value("Castle Siege", 0.5f, true, {QStringLiteral("ImgAshKatana")},
               {QStringLiteral("ImgMagonel"), QStringLiteral("ImgNinja")}, "takeda", "takeda"),
         {}},
        {"Flatlands, no generals, 20 against 20, 25%",
         QStringLiteral("flatlands_no_generals_20v20_25.xml"),
         value("Sekigahara - Flatlands", 0.25f, true, cataloguePictures(0, 20),
               cataloguePictures(10, 20), "oda", "uesugi"),
         {}},
        {"Castle Siege, no generals, 20 against 20, 300%",
         QStringLiteral("castle_siege_no_generals_20v20_300.xml"),
         value("Castle Siege", 3.0f, true, cataloguePictures(0, 20), cataloguePictures(10, 20),
               "shimazu", "date"),
         {}},
        {"Sekigahara, generals, 19 against 19, 75%",
         QStringLiteral("sekigahara_generals_19v19_75.xml"),
         value("Sekigahara", 0.75f, false, cataloguePictures(0, 19), cataloguePictures(11, 19),
               "amako", "yamana"),
         {0, 79}},
        {"Castle Siege, generals, 1 against 1, 200%",
         QStringLiteral("castle_siege_generals_1v1_200.xml"),
         value("Castle Siege", 2.0f, false, {QStringLiteral("ImgGreatGuard")},
               {QStringLiteral("ImageBowHero")}, "mori", "mori"),
         {9, 10}},
    };
}

} // namespace torivane::tests
