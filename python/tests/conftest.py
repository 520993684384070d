"""What the tests of the module share: the batch program they compare with,
and tables of tensors written in a chosen dialect."""

import os
import subprocess
from pathlib import Path

import numpy as np
import pytest


@pytest.fixture(scope="session")
def lote() -> Path:
    """The built tensor3d-lote, named by TENSOR3D_LOTE (scripts/test-python.sh)."""
    nombre = os.environ.get("TENSOR3D_LOTE")
    if not nombre or not Path(nombre).is_file():
        pytest.fail(f"tensor3d-lote not found: set TENSOR3D_LOTE (now {nombre!r})")
    return Path(nombre)


def run_lote(lote: Path, *arguments: str) -> subprocess.CompletedProcess:
    return subprocess.run([str(lote), *arguments], capture_output=True, check=False)


def awkward_tensors(count: int, seed: int = 7) -> np.ndarray:
    """(count, 6) components, xx yy zz xy yz xz: random ones of every
    magnitude, and the states where closed forms lose digits (repeated and
    nearly repeated values, hydrostatic, uniaxial, pure shear, zero)."""
    generator = np.random.default_rng(seed)
    tensors = generator.normal(size=(count, 6)) * 10.0 ** generator.integers(-6, 7, size=(count, 1))
    special = np.array([
        [0, 0, 0, 0, 0, 0], [100, 100, 100, 0, 0, 0], [250, 0, 0, 0, 0, 0],
        [0, 0, 0, 80, 0, 0], [-120, 0, 0, 0, 0, 0], [50, 50, -20, 0, 0, 0],
        [10, 10, 10, 1e-9, 0, 0], [3, 1, 2, 1e-13, 1e-13, 1e-13],
        [1e300, -1e300, 0, 5e299, 0, 0], [1e-300, 2e-300, 0, 0, 0, 1e-300],
        [-80, -80, -80, 40, 40, 40], [200, -50, 30, 60, -20, 10],
    ], dtype=np.float64)
    tensors[: len(special)] = special[:count]
    return tensors


def write_table(path: Path, rows: list[list[str]], header: list[str], separator: str = ",",
                line_end: str = "\n", bom: bool = False) -> Path:
    text = line_end.join(separator.join(fields) for fields in [header, *rows]) + line_end
    path.write_bytes((b"\xef\xbb\xbf" if bom else b"") + text.encode())
    return path


def number_fields(tensors: np.ndarray, decimal_comma: bool = False) -> list[list[str]]:
    rows = [[repr(float(value)) for value in tensor] for tensor in tensors]
    if decimal_comma:
        rows = [[field.replace(".", ",") for field in row] for row in rows]
    return rows
