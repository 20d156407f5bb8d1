// Reading one REAL attribute in each of the ways there are, against a plain virtual call. The
// typed getter and the read by identifier must allocate nothing.

#include <benchmark/benchmark.h>

#include "brisane/entities/IfcDoor.h"
#include "host/sdai/model/model.h"
#include "host/startup/ky_host.h"
#include "support/failing_allocations.h"

namespace {

using KyBrisane::IfcDoor;

template <class Read>
void readDoor(benchmark::State& state, Read read) {
    const KyDAI::ModelPtr model = KyDAI::Model::createObject("doors", "IFC4");
    const auto door = IfcDoor::createObject(model.get());
    door->setOverallWidth(0.9);

    const AllocationWatch watch;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(read(*door));
    state.counters["allocations"] = static_cast<double>(watch.allocations());
}

BENCHMARK_CAPTURE(readDoor, virtualCall, [](const IfcDoor& door) { return door.type(); });
BENCHMARK_CAPTURE(readDoor, typedGetter,
                  [](const IfcDoor& door) { return door.getOverallWidth(); });
BENCHMARK_CAPTURE(readDoor, byIdentifier, [](const IfcDoor& door) {
    return door.getAttr(KyIfc::KyIfcAttribute::OverallWidth);
});
BENCHMARK_CAPTURE(readDoor, byName,
                  [](const IfcDoor& door) { return door.getAttr("overallwidth"); });

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const KyHost host;
    benchmark::RunSpecifiedBenchmarks();
}
