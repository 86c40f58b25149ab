import os
import shutil
import subprocess

import pytest


@pytest.fixture(scope="session")
def zahlwort_befehl():
    """The command zahlwort of the build (BELVRANO_ZAHLWORT), or the one on PATH."""
    befehl = os.environ.get("BELVRANO_ZAHLWORT") or shutil.which("zahlwort")
    if not befehl:
        pytest.skip("zahlwort nicht gefunden (BELVRANO_ZAHLWORT setzen)")
    return befehl


@pytest.fixture(scope="session")
def zahlwort(zahlwort_befehl):
    """Runs zahlwort once with options on the given lines; gives its output's lines."""

    def laufen(zeilen, *optionen):
        eingabe = "".join(z + "\n" for z in zeilen).encode()
        lauf = subprocess.run([zahlwort_befehl, *optionen], input=eingabe, stdout=subprocess.PIPE,
                              env={"PATH": "/usr/bin:/bin"})
        # Status 1: some text was refused (its line says why).
        assert lauf.returncode in (0, 1)
        return lauf.stdout.decode().split("\n")[:-1]

    return laufen
