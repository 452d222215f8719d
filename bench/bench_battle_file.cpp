// Writing a 20-against-20 battle to the final file on disk, beside the
// floor: the same bytes written to one file once. Run with
//   --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
// and compare the medians.
#include "BattleDocument.h"
#include "BattleFile.h"
#include "RandomSource.h"
#include "Snapshot.h"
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

// 20 units on each side with the generals in: more than the window allows, for the most work
// the writer can be given.
setup::BattleSetup fullBattle() {
    setup::Battle battle;
    battle.map = &setup::BattleMap[0];
    battle.player.faction = setup::findFaction(QStringLiteral("toyotomi"));
    battle.enemy.faction = setup::findFaction(QStringLiteral("tokugawa"));
    for (std::size_t i = 0; i < 20; ++i) {
        battle.player.units.push_back(&setup::UnitCatalogue[i % 30]);
        battle.enemy.units.push_back(&setup::UnitCatalogue[(i + 7) % 30]);
    }
    return generation::takeSnapshot(battle, QStringLiteral("benchmark"));
}

// The battle file as a generation makes it: composed, encoded, written under a temporary name
// and switched in.
void BM_WriteBattleFile(benchmark::State& state) {
    QTemporaryDir dir;
    const setup::BattleSetup battle = fullBattle();
    FixedPortrait random;
    for (auto _ : state) {
        platform::FileSwitch changes;
        platform::Result result = generation::WriteBattleFile(changes, battle, dir.path(), random);
        if (result)
            result = changes.switchOver();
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
