"""The same function on a Dask cluster: a scheduler and two worker processes on 127.0.0.1, a
million numbers in 16 partitions, worded row for row as in one process; a worker killed in the
middle is replaced and the result still complete."""

import logging
import os
import signal
import time

import numpy as np
import pandas as pd
import pytest

import belvrano

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    # Every port on the loopback address only, the dashboards' too (without them distributed
    # listens on 0.0.0.0:8787).
    cluster = distributed.LocalCluster(
        n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
        dashboard_address="127.0.0.1:0", worker_dashboard_address="127.0.0.1:0",
        local_directory=str(tmp_path_factory.mktemp("dask")), silence_logs=logging.ERROR)
    client = distributed.Client(cluster)
    yield client
    client.close()
    cluster.close()


@pytest.fixture(scope="module")
def zahlen():
    rng = np.random.default_rng(22)
    # Up to 12 digits, every length about as often.
    laengen = rng.integers(1, 13, 1_000_000)
    return pd.DataFrame({"zahl": rng.integers(0, 10**12, 1_000_000) // 10 ** (12 - laengen)})


def test_eine_million_in_16_teilen(client, zahlen):
    ddf = dd.from_pandas(zahlen, npartitions=16)
    assert ddf.npartitions == 16
    worte = ddf["zahl"].map_partitions(belvrano.zahlwort, meta=("zahl", object)).compute()
    erwartet = belvrano.zahlwort(zahlen["zahl"])
    assert len(worte) == 1_000_000
    assert worte.equals(erwartet)
    assert (worte.index == zahlen.index).all()
    # Both workers worked, each in a process of its own.
    assert len(set(client.run(os.getpid).values())) == 2


def test_ein_abgestuerzter_worker_wird_ersetzt(client, zahlen):
    def langsam(teil):  # a closure: Dask ships it by value, so the workers need not import this file
        time.sleep(0.4)
        return belvrano.rechtschreibung(teil)

    vorher = client.run(os.getpid)
    ddf = dd.from_pandas(zahlen, npartitions=16)
    future = client.compute(ddf["zahl"].map_partitions(langsam, meta=("zahl", object)))
    time.sleep(1.0)  # 16 partitions of 0.4 s on two workers: about 3.2 s in all
    assert not future.done()
    os.kill(next(iter(vorher.values())), signal.SIGKILL)
    worte = future.result(timeout=120)
    assert worte.equals(belvrano.rechtschreibung(zahlen["zahl"]))
    client.wait_for_workers(2, timeout=60)
    nachher = client.run(os.getpid)
    assert len(nachher) == 2 and set(nachher.values()) != set(vorher.values())


def test_die_fuenf_zeilen_der_readme(client, tmp_path):
    from test_readme import readme

    block = next(b for b in __import__("re").findall(r"```python\n(.*?)```", readme(), __import__("re").S)
                 if "map_partitions" in b)
    assert len(block.strip().split("\n")) == 5
    zahlen = [[12, 7, 1_000_001], [0, 99, 10**15]]
    for nummer, teil in enumerate(zahlen):
        pd.DataFrame({"zahl": teil}).to_csv(tmp_path / f"zahlen-{nummer}.csv", index=False)
    # The README's lines with this cluster's address, and its files where the test made them.
    block = block.replace("tcp://scheduler:8786", client.scheduler.address)
    block = block.replace('"zahlen-*.csv"', repr(str(tmp_path / "zahlen-*.csv")))
    block = block.replace('"worte-*.csv"', repr(str(tmp_path / "worte-*.csv")))
    exec(compile(block, "README.md", "exec"), {})
    worte = pd.concat(pd.read_csv(tmp_path / f"worte-{n}.csv", keep_default_na=False) for n in range(2))
    assert list(worte["worte"]) == belvrano.zahlwort(sum(zahlen, []))
