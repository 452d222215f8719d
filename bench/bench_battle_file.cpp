// Writing a 20-against-20 battle from a filled setup to the final file on disk, beside the
// floor: the same bytes written to one file once. Run with
//   --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
// and compare the medians.
#include "BattleDocument.h"
#include "BattleFile.h"
#include "RandomSource.h"
#include "Tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace torivane;

namespace {

class FixedPortrait final : public platform::RandomSource {
public:
    double nextUnit() override { return 0.5; }
};

setup::BattleSetup fullBattle() {
    setup::BattleSetup battle;
    setup::applyLoadDefaults(battle, QStringLiteral("benchmark"));
    battle.UnitPickingEnabled = true;
    battle.SelectedMap = QStringLiteral("Sekigahara");
    setup::setRemoveGenerals(battle, true);
    for (int side = 0; side < 2; ++side) {
        battle.TargetIsPlayerArmy = side == 0;
        for (std::size_t i = 0; i < 20; ++i) {
            setup::setPendingUnit(
                battle, setup::UnitCatalogue[(i + 7 * static_cast<std::size_t>(side)) % 30]);
            setup::addPendingUnit(battle);
        }
    }
    // Generals back on, so both blocks with their portraits are part of the work; the 20th
    // units stay because the counts are taken as they are.
    battle.RemoveGenerals = false;
    battle.PlayerUnitTotal = 20;
    battle.EnemyUnitTotal = 20;
    battle.PlayerFaction = QStringLiteral("toyotomi");
    battle.EnemyFaction = QStringLiteral("tokugawa");
    setup::FillScriptNames(battle);
    return battle;
}

void BM_WriteBattleFile(benchmark::State& state) {
    QTemporaryDir dir;
    const setup::BattleSetup battle = fullBattle();
    FixedPortrait random;
    for (auto _ : state) {
        const platform::Result result = generation::WriteBattleFile(battle, dir.path(), random);
        if (!result.ok())
            state.SkipWithError(qPrintable(result.errorText()));
    }
}
BENCHMARK(BM_WriteBattleFile)->Unit(benchmark::kMicrosecond);

void BM_FloorOneWrite(benchmark::State& state) {
    QTemporaryDir dir;
    FixedPortrait random;
    const QByteArray bytes = generation::composeBattleDocument(fullBattle(), random);
    const QString path = dir.filePath(QStringLiteral("sekigahara_battle.xml"));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
        file.close();
    }
}
BENCHMARK(BM_FloorOneWrite)->Unit(benchmark::kMicrosecond);

void BM_ComposeDocument(benchmark::State& state) {
    const setup::BattleSetup battle = fullBattle();
    FixedPortrait random;
    for (auto _ : state)
        benchmark::DoNotOptimize(generation::composeBattleDocument(battle, random));
}
BENCHMARK(BM_ComposeDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
