// Cost per placed text of the placement service: texts seated among the
// drafter's moves on a crowded page, a chain's texts seated in a drawing, and
// dimension texts seated among the stagger's places.
#include "KxLabelRoom.h"

#include "CKdDraw.h"
#include "HostApplication.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
KxTextRect Text(double x, double y)
{
    KxTextRect r;
    r.centre = CKmPoint3d(x, y, 0.0);
    r.halfLength = 4.0;
    r.halfHeight = 1.25;
    return r;
}

// A page of 380 x 265 with a text every 12 x 6, a bar line under each row
// of texts, a code circle every 40: about 1400 things to keep clear of.
KxLabelRoom BusyPage()
{
    KxLabelRoom room;
    room.SetPage(CKmExtents3d(CKmPoint3d(0, 0, 0), CKmPoint3d(380, 265, 0)));
    for (double y = 5.0; y < 260.0; y += 6.0) {
        room.AddLine(CKmPoint3d(0.0, y - 2.0, 0.0), CKmPoint3d(380.0, y - 2.0, 0.0));
        for (double x = 6.0; x < 370.0; x += 12.0)
            room.AddFixed(Text(x, y));
        for (double x = 20.0; x < 370.0; x += 40.0)
            room.AddCircle(KxCircle{CKmPoint3d(x, y + 3.0, 0.0), 0.8});
    }
    return room;
}

// Each text asks where another stands: every candidate is tried, the worst case.
void BM_SeatTextOnABusyPage(benchmark::State& state)
{
    const KxLabelRoom page = BusyPage();
    constexpr int kTexts = 50;
    KxMoves moves;
    for (auto _ : state) {
        state.PauseTiming();
        KxLabelRoom room = page;
        state.ResumeTiming();
        for (int k = 0; k < kTexts; ++k) {
            const KxTextRect place = Text(6.0 + 12.0 * (k % 30), 5.0 + 6.0 * (k / 30));
            moves.onLine = CKmPoint3d(place.centre.x, place.centre.y - 2.0, 0.0);
            benchmark::DoNotOptimize(room.Seat(L"N", KxDrafterCandidates(place, moves, 0.5), 0.5));
        }
    }
    state.counters["s/text"] = benchmark::Counter(static_cast<double>(kTexts) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeatTextOnABusyPage)->Unit(benchmark::kMicrosecond);

// A chain of 60 runs, every other one too short for its text.
void BM_SeatChainTexts(benchmark::State& state)
{
    CKmPointArray points;
    double x = 0.0;
    for (int k = 0; k <= 60; ++k) {
        points.Add(CKmPoint3d(x, 0.0, 0.0));
        x += k % 2 == 0 ? 1.3 : 37.0 + k;
    }
    const KxChainMoves moves{.gap = 0.5, .slideGap = 1.0, .slideBack = true, .tiers = 2};
    int texts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cadhost::host().newDrawing();
        CKdObjectIdArray ids;
        CKdDraw().CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &ids);
        texts += ids.GetSize();
        KxLabelRoom room;
        state.ResumeTiming();
        room.SeatChainTexts(CKdDraw(), L"Chain", ids, CKdEnum::DimHorizontal, moves);
    }
    state.counters["s/text"] =
        benchmark::Counter(static_cast<double>(texts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeatChainTexts)->Unit(benchmark::kMicrosecond);

// A chain of 60 runs drawn twice on one line, the second's texts seated
// among the stagger's places clear of the first's (two half chains meeting).
void BM_SeatDimTextsAgainstAChain(benchmark::State& state)
{
    CKmPointArray points;
    double x = 0.0;
    for (int k = 0; k <= 60; ++k) {
        points.Add(CKmPoint3d(x, 0.0, 0.0));
        x += k % 2 == 0 ? 3.0 : 11.0 + k % 7;
    }
    int texts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cadhost::host().newDrawing();
        CKdObjectIdArray fixed, moving;
        CKdDraw().CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &fixed);
        CKdDraw().CreateEntContinueDimension(points, CKdEnum::DimHorizontal, 0.0, 4.0, nullptr, &moving);
        texts += moving.GetSize();
        KxLabelRoom room;
        state.ResumeTiming();
        room.AddDimTexts(CKdDraw(), fixed, 0.5);
        for (int i = 0; i < moving.GetSize(); ++i)
            room.SeatDimText(CKdDraw(), L"Chain", moving[i], CKdEnum::DimHorizontal, {KxStagger{2, 2}});
    }
    state.counters["s/text"] =
        benchmark::Counter(static_cast<double>(texts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SeatDimTextsAgainstAChain)->Unit(benchmark::kMicrosecond);
} // namespace
