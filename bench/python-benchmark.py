"""The module tensor3d against the numpy a user would write otherwise, and
tensor3d.dask with one worker and with two.

1. N random stress tensors (n, 3, 3): numpy's batched eigvalsh, then von
   Mises, Tresca and the yield factor vectorised, against tensor3d.analyse
   with a yield strength (which gives the same and more), both on one
   thread, and the module on every core; the module also without the
   factors. Prints the times, the ratios (goal: 5) and the largest relative
   differences.
2. A table of ROWS rows in 4 files: tensor3d.dask.analyse_tables on a local
   cluster of one worker, then two (one thread each): rows per second and
   per worker.

Runs with the Python that has tensor3d installed (scripts/test-python.sh
leaves one in build/python/venv):
    build/python/venv/bin/python bench/python-benchmark.py [N [ROWS]]
"""
import os
import sys
import tempfile
import time

import numpy as np

import tensor3d

FLUENCIA = 250.0


def best(run, passes=3, clock=time.perf_counter):
    times = []
    for _ in range(passes):
        start = clock()
        result = run()
        times.append(clock() - start)
    return min(times), result


def with_numpy(tensors):
    values = np.linalg.eigvalsh(tensors)[:, ::-1]
    s1, s2, s3 = values.T
    von_mises = np.sqrt(((s1 - s2) ** 2 + (s2 - s3) ** 2 + (s3 - s1) ** 2) / 2)
    tresca = s1 - s3
    return values, von_mises, tresca, FLUENCIA / von_mises


def with_module(tensors, hilos):
    result = tensor3d.analyse(tensors, fluencia=FLUENCIA, hilos=hilos)
    return result["valores"], result["von_mises"], result["tresca"], result["n_von_mises"]


def without_factors(tensors):
    result = tensor3d.analyse(tensors, hilos=1)
    return result["valores"], result["von_mises"], result["tresca"]


def relative(a, b, scale):
    return float(np.max(np.abs(a - b) / scale))


def kernel(count):
    generator = np.random.default_rng(2026)
    c = generator.normal(scale=100.0, size=(count, 6))
    tensors = np.empty((count, 3, 3))
    for (i, j), k in {(0, 0): 0, (1, 1): 1, (2, 2): 2, (0, 1): 3, (1, 2): 4, (0, 2): 5}.items():
        tensors[:, i, j] = tensors[:, j, i] = c[:, k]
    # One thread each: processor time, a core's throughput whatever else
    # runs; every thread: elapsed time.
    numpy_time, reference = best(lambda: with_numpy(tensors), clock=time.process_time)
    one_time, ours = best(lambda: with_module(tensors, 1), clock=time.process_time)
    bare_time, _ = best(lambda: without_factors(tensors), clock=time.process_time)
    numpy_wall, _ = best(lambda: with_numpy(tensors))
    all_time, _ = best(lambda: with_module(tensors, None))
    print(f"{count} tensors (n, 3, 3), processor time: numpy {numpy_time:.3f} s, "
          f"tensor3d on 1 thread {one_time:.3f} s; elapsed: numpy {numpy_wall:.3f} s, "
          f"tensor3d on {os.cpu_count()} threads {all_time:.3f} s")
    print(f"ratio numpy / tensor3d, 1 thread: {numpy_time / one_time:.1f} (goal 5); "
          f"every thread: {numpy_wall / all_time:.1f}; 1 thread without the factors "
          f"({bare_time:.3f} s): {numpy_time / bare_time:.1f}")
    scale = np.abs(reference[0]).max(axis=1)
    print("largest relative difference: values "
          f"{relative(ours[0], reference[0], scale[:, None]):.2e}, von Mises "
          f"{relative(ours[1], reference[1], reference[1]):.2e}, Tresca "
          f"{relative(ours[2], reference[2], reference[2]):.2e}, yield factor "
          f"{relative(ours[3], reference[3], reference[3]):.2e}")


def tables(rows, folder):
    from dask.distributed import Client, LocalCluster

    import tensor3d.dask

    generator = np.random.default_rng(7)
    header = b"id,sxx,syy,szz,sxy,syz,sxz\n"
    names = []
    for k in range(4):
        part = generator.normal(scale=100.0, size=(rows // 4, 6))
        lines = "".join(f"{k}-{i}," + ",".join(map(repr, row.tolist())) + "\n"
                        for i, row in enumerate(part))
        name = os.path.join(folder, f"parte-{k}.csv")
        with open(name, "wb") as out:
            out.write(header + lines.encode())
        names.append(name)
    total = rows // 4 * 4
    for workers in (1, 2):
        with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                          host="127.0.0.1", dashboard_address=None,
                          local_directory=folder) as cluster, Client(cluster) as client:
            before = sum(client.run(time.process_time).values())
            elapsed, _ = best(lambda: tensor3d.dask.analyse_tables(
                names, os.path.join(folder, "resultados.csv"), fluencia=FLUENCIA, hilos=1), 2)
            # The workers' processor time over both passes: a core's rate
            # whatever else runs on the machine.
            busy = (sum(client.run(time.process_time).values()) - before) / 2
        print(f"dask, {workers} worker(s): {total} rows in {elapsed:.2f} s elapsed, "
              f"{total / elapsed:.0f} rows/s; workers' processor time {busy:.2f} s, "
              f"{total / busy:.0f} rows per processor second")


if __name__ == "__main__":
    kernel(int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000)
    with tempfile.TemporaryDirectory() as folder:
        tables(int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000, folder)
