"""Rows per second of belvrano.zahlwort on a local Dask cluster with 1, 2 and 4 worker processes
(one thread each, 127.0.0.1 only). The numbers (1 to 12 digits, every length as often) are made
on the workers and kept there (persist), and each run gives back only the number of rows worded,
so that what is measured is the wording on the workers, not shipping millions of strings to the
client. Each run has a graph of its own (the run number is an argument), best of three.

    PYTHONPATH=<belvrano> /usr/bin/python3 bench/python/dask_zeilen.py [ROWS] [PARTITIONS]
"""

import logging
import sys
import tempfile
import time

import numpy as np
import pandas as pd


def teil(nummer, zeilen):
    rng = np.random.default_rng(nummer)
    laengen = rng.integers(1, 13, zeilen)
    return pd.DataFrame({"zahl": rng.integers(0, 10**12, zeilen) // 10 ** (12 - laengen)})


def laenge(serie, lauf):
    import belvrano

    return pd.Series([len(belvrano.zahlwort(serie))])


def main():
    import dask.dataframe as dd
    from distributed import Client, LocalCluster, wait

    zeilen = int(sys.argv[1]) if len(sys.argv) > 1 else 8_000_000
    teile = int(sys.argv[2]) if len(sys.argv) > 2 else 32
    print(f"{zeilen} Zeilen in {teile} Partitionen, belvrano.zahlwort, bester von 3:")
    print("| Worker | Sekunden | M Zeilen/s | gegenüber 1 Worker |")
    print("|---|---|---|---|")
    erste = None
    for worker in (1, 2, 4):
        with tempfile.TemporaryDirectory() as ordner, LocalCluster(
                n_workers=worker, threads_per_worker=1, processes=True, host="127.0.0.1",
                dashboard_address="127.0.0.1:0", worker_dashboard_address="127.0.0.1:0",
                local_directory=ordner, silence_logs=logging.ERROR) as cluster, Client(cluster) as client:
            ddf = dd.from_map(teil, range(teile), [zeilen // teile] * teile).persist()
            wait(ddf)
            zeiten = []
            for lauf in range(4):
                start = time.perf_counter()
                ddf["zahl"].map_partitions(laenge, lauf, meta=(None, "int64")).sum().compute()
                zeiten.append(time.perf_counter() - start)
            beste = min(zeiten[1:])
            rate = zeilen / beste / 1e6
            erste = erste or rate
            print(f"| {worker} | {beste:.2f} | {rate:.2f} | {rate / erste:.2f}× |")


if __name__ == "__main__":
    main()
