// Drawing the battle card of a 19-against-19 battle with repeats, at 1x and at 2x, as copying or
// saving it does, and encoding it as PNG. Run with
//   QT_QPA_PLATFORM=offscreen build-rel/bench/bench_battle_card --benchmark_repetitions=15
//       --benchmark_report_aggregates_only=true
// and read the medians. Each iteration draws afresh from the same artwork, as the window does: the
// first drawing of a picture at a ratio is taken from the executable's data and kept.
#include "Artwork.h"
#include "BattleCard.h"

#include "Battle.h"
#include "Tables.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace torivane;

namespace {

// 19 units on each side, a few of them repeated, with long clan names.
setup::Battle fullBattle() {
    setup::Battle battle;
    battle.map = &setup::BattleMap[1];
    battle.night = true;
    battle.unitSizeScale = 3.0f;
    battle.player.faction = setup::findFaction(QStringLiteral("chosokabe"));
    battle.enemy.faction = setup::findFaction(QStringLiteral("hatakeyama"));
    for (std::size_t i = 0; i < 19; ++i) {
        battle.player.units.push_back(&setup::UnitCatalogue[i < 12 ? i % 3 : i]);
        battle.enemy.units.push_back(&setup::UnitCatalogue[(i + 11) % 30]);
    }
    return battle;
}

void drawCard(benchmark::State& state, qreal ratio) {
    ui::Artwork artwork;
    const setup::Battle battle = fullBattle();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::drawBattleCard(battle, QStringLiteral("1.4"), artwork, ratio));
}

void BM_DrawCardAt1x(benchmark::State& state) {
    drawCard(state, 1);
}
BENCHMARK(BM_DrawCardAt1x)->Unit(benchmark::kMillisecond);

void BM_DrawCardAt2x(benchmark::State& state) {
    drawCard(state, 2);
}
BENCHMARK(BM_DrawCardAt2x)->Unit(benchmark::kMillisecond);

void BM_LayOutCard(benchmark::State& state) {
    const setup::Battle battle = fullBattle();
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::layOutBattleCard(battle, QStringLiteral("1.4")));
}
BENCHMARK(BM_LayOutCard)->Unit(benchmark::kMillisecond);

// What Ctrl+Shift+C adds to the drawing: the PNG for the clipboard.
void BM_EncodeCardAt2x(benchmark::State& state) {
    ui::Artwork artwork;
    const QImage card = ui::drawBattleCard(fullBattle(), QStringLiteral("1.4"), artwork, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(ui::battleCardPng(card));
}
BENCHMARK(BM_EncodeCardAt2x)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The card needs the fonts, which need an application; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
