// Writes and walks solids of 10,000 and of 100,000 faces. The second may take at most 15 times as
// long as the first.
//
// They are prisms, so that every list grows with the solid: the vertices, the faces of the shell,
// and the edges of the two end faces.
//
// Then writes 20,000 edges near the origin and as many beyond 1e302, where the cells of the vertex
// index are too many to count; the far ones may take at most 3 times as long.

#include <iostream>
#include <vector>

#include <benchmark/benchmark.h>

#include "host/brepbuilder/solids.h"
#include "host/ge/line.h"
#include "host/startup/ky_host.h"
#include "shellwright/adaptor/br_file.h"
#include "shellwright/builder/shellwright.h"

namespace {

void walk(const KyBrLoop& loop) {
    for (const KyBrCoedge coedge : loop.coedges()) {
        benchmark::DoNotOptimize(loop.agreesWith(coedge));
        for (const KyBrCoedge neighbour : coedge.edge().coedges())
            benchmark::DoNotOptimize(neighbour.loop().face());
    }
    for (const KyBrVertex vertex : loop.vertices())
        benchmark::DoNotOptimize(vertex.point());
}

// Answers the number of faces.
std::int64_t walk(const KyBrBrep& brep) {
    std::int64_t faces = 0;
    for (const KyBrComplex complex : brep.complexes()) {
        for (const KyBrShell shell : complex.shells()) {
            for (const KyBrFace face : shell.faces()) {
                ++faces;
                for (const KyBrLoop loop : face.loops())
                    walk(loop);
            }
        }
    }
    return faces;
}

void writeAndWalk(benchmark::State& state) {
    const std::int64_t faces = state.range(0);
    for ([[maybe_unused]] auto iteration : state) {
        KyIfc::KyShellwright builder(BrepType::Solid, KyDAI::Model::createObject("prism", "IFC4"));
        solids::addPrism(builder, static_cast<unsigned>(faces - 2));
        const auto brep = KyIfc::KyIfcAdvancedBrep::cast(builder.finish().get());

        KyIfc::KyIfcBrFile file(brep.get());
        file.initContainer();
        if (walk(file) != faces)
            state.SkipWithError("the walk has missed faces");
    }
}

BENCHMARK(writeAndWalk)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(2);

// Segments side by side, each with ends of its own: near the origin, or with `far` beyond 1e302.
void writeEdges(benchmark::State& state) {
    const double scale = state.range(0) == 0 ? 1 : 1e302;
    constexpr unsigned kEdges = 20'000;
    for ([[maybe_unused]] auto iteration : state) {
        KyIfc::KyShellwright builder(BrepType::Solid, KyDAI::Model::createObject("edges", "IFC4"));
        for (unsigned i = 0; i < kEdges; ++i) {
            const double x = scale * (1 + i * 1e-6);
            const KyGeLineSeg3d segment({x, 0, 0}, {x, scale, 0});
            builder.addEdge(&segment);
        }
        try {
            builder.finish(); // Every edge is written before it finds no shell.
            state.SkipWithError("a body without a shell was written");
        } catch (const KyError& error) {
            if (error.code() != KyResult::InvalidInput)
                state.SkipWithError("the edges were not written");
        }
    }
}

BENCHMARK(writeEdges)->ArgName("far")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        m_times.push_back(runs.front().GetAdjustedCPUTime());
    }

    void Finalize() override {
        if (m_times.size() == 4) {
            std::cout << "ten times the faces take " << m_times[1] / m_times[0]
                      << " times as long (at most 15)\n";
            std::cout << "edges beyond 1e302 take " << m_times[3] / m_times[2]
                      << " times as long as near the origin (at most 3)\n";
        }
    }

private:
    std::vector<double> m_times;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const KyHost host({.modules = {"Brisane", "Shellwright"}});
    KyDAI::findSchema("IFC4"); // Binds the schema, which is not to be measured.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
