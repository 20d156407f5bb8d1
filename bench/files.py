#!/usr/bin/env python3
"""files.py BUILD_FOLDER [MODEL...]

Measures loading and saving with kyhost, and prints the table. Times are processor time in user
mode, the best of several runs, as a ratio to md5sum of the same file. Without MODEL it measures
three models of 100 MB, then start-up, growth, awkward files and a clean build on JOBS cores
(all, if it is not set). AGAINST names another build folder, whose kyhost then saves each model
in the same rounds, so that the two savings can be compared.
"""

import collections
import os
import pathlib
import subprocess
import sys
import tempfile
import time

import models

SOURCE = pathlib.Path(__file__).resolve().parent.parent
SHARED = SOURCE.parent / "shared"
RUNS = 7

LARGE_MODELS = {
    "many-records": (models.many_records,
                     ["earthworks", "marine-furniture", "elemented-wall", "construction-schedule"]),
    "large-meshes": (models.large_meshes, ["ground-mesh", "alignment-terrain"]),
    "typed-values": (models.typed_values, []),
}

AWKWARD_MODELS = {
    "a SET of a million references, descending": models.descending_set,
    "one instance named by a million relationships, shuffled": models.popular_instance,
    "a list of a million rows": models.many_rows,
    "a string of 50 MB": models.long_string,
    "a million sparse instance numbers": models.sparse_numbers,
    "a million instance numbers chosen to collide": models.colliding_numbers,
}

Cost = collections.namedtuple("Cost", "user elapsed memory")


def run_once(command):
    """GNU time is the parent, as the peak memory of a child of ours would start at our own."""
    start = time.perf_counter()
    child = subprocess.Popen(["/usr/bin/time", "-f", "%M", *command],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    messages = child.stderr.read()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(messages)
    return Cost(usage.ru_utime, time.perf_counter() - start, int(messages.split()[-1]) * 1024)


def measure(*commands):
    """The least that each command has cost. They take turns, so that all meet the same machine."""
    rounds = [[run_once(command) for command in commands] for _ in range(RUNS)]
    return [Cost(*map(min, zip(*costs))) for costs in zip(*rounds)]


def ratio(a, b):
    return a / max(b, 0.001)


def row(what, figure, limit=None, unit="×"):
    verdict = "" if limit is None else f"{limit} {unit}" + (" MISSED" if figure > limit else "")
    print(f"| {what} | {figure:.2f} {unit} | {verdict} |", flush=True)


def make_large_model(name, megabytes, path):
    maker, samples = LARGE_MODELS[name]
    tile = SHARED / "tools" / "tile.py"
    if samples and tile.exists():
        sources = [SHARED / "models" / f"{sample}.ifc" for sample in samples]
        subprocess.run([sys.executable, tile, str(megabytes), path, *sources], check=True)
    else:
        models.write(path, maker(), megabytes)


def measure_model(kyhost, path, scratch):
    commands = [["md5sum", path], [kyhost, "info", path], [kyhost, "copy", path, scratch / "copy.ifc"]]
    other = os.environ.get("AGAINST")
    if other:
        other_kyhost = pathlib.Path(other).resolve() / "bin" / "kyhost"
        commands += [[other_kyhost, "info", path], [other_kyhost, "copy", path, scratch / "copy.ifc"]]
    md5, info, copy, *others = measure(*commands)
    saving = copy.user - info.user
    row(f"{path.stem}: `md5sum`, the yardstick", md5.user, unit="s")
    row(f"{path.stem}: `kyhost info`", ratio(info.user, md5.user), 6)
    row(f"{path.stem}: `kyhost info`, elapsed", info.elapsed, unit="s")
    row(f"{path.stem}: saving", ratio(saving, md5.user), 4)
    row(f"{path.stem}: peak memory of `copy`, to the file's size", copy.memory / path.stat().st_size, 4)
    if others:
        other_info, other_copy = others
        other_saving = other_copy.user - other_info.user
        row(f"{path.stem}: saving by {other}", ratio(other_saving, md5.user), 4)
        row(f"{path.stem}: saving, to that by {other}", ratio(saving, other_saving))


def measure_growth(kyhost, what, small, large, limit):
    before, after = measure([kyhost, "info", small], [kyhost, "info", large])
    row(what, ratio(after.user, before.user), limit)


def measure_build(folder, jobs):
    """On fewer than 8 cores, the processor time shared among 8 stands in for the elapsed time."""
    start = time.perf_counter()
    before = os.times()
    for command in (["cmake", "--preset", "release", "-B", folder],
                    ["cmake", "--build", folder, "--parallel", str(jobs)]):
        subprocess.run(command, cwd=SOURCE, stdout=subprocess.DEVNULL, check=True)
    after = os.times()
    work = after.children_user + after.children_system - before.children_user - before.children_system
    elapsed = (time.perf_counter() - start) / 60
    row(f"a clean release build with the tests, on {jobs} cores", elapsed,
        5 if jobs >= 8 else None, unit="min")
    if jobs < 8:
        row("the same, its processor time shared among 8 cores", work / 60 / 8, 5, unit="min")


def measure_all(kyhost, scratch, jobs):
    small, large = scratch / "small.ifc", scratch / "large.ifc"
    for name in LARGE_MODELS:
        path = scratch / f"{name}.ifc"
        make_large_model(name, 100, path)
        measure_model(kyhost, path, scratch)
        make_large_model(name, 400, large)
        measure_growth(kyhost, f"{name}: 400 MB against 100 MB", path, large, 4.6)

    models.write(small, [models.point(1)])
    md5, tiny = measure(["md5sum", path], [kyhost, "info", small])
    row("`kyhost info` on a tiny file, to `md5sum` on 100 MB", ratio(tiny.user, md5.user), 0.5)

    # Quadratic time would make these 16.
    for what, maker in AWKWARD_MODELS.items():
        models.write(small, maker(250_000))
        models.write(large, maker(1_000_000))
        measure_growth(kyhost, f"{what}, against a quarter of it", small, large, 8)

    measure_build(scratch / "build", jobs)


def describe_machine():
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), "unknown")
    memory = next(int(line.split()[1]) for line in open("/proc/meminfo")
                  if line.startswith("MemTotal"))
    load = ", ".join(f"{each:.1f}" for each in os.getloadavg())
    print(f"On {os.cpu_count()} cores of {cpu}, {memory / 2**20:.0f} GiB, load average {load}.\n")


def main(build, *given):
    kyhost = pathlib.Path(build).resolve() / "bin" / "kyhost"
    jobs = int(os.environ.get("JOBS") or os.cpu_count())
    if not given and not SHARED.exists():
        print(f"{SHARED} is absent, so the large models are made up.\n")
    describe_machine()
    print("| what | measured | at most |\n|---|---|---|")
    with tempfile.TemporaryDirectory(dir=build) as folder:
        scratch = pathlib.Path(folder).resolve()
        for path in given:
            measure_model(kyhost, pathlib.Path(path), scratch)
        if not given:
            measure_all(kyhost, scratch, jobs)


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) > 1 else sys.exit(__doc__)
