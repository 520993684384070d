"""tensor3d.dask on a local cluster of two worker processes: a table split
into files gives the program's bytes for the whole table; arrays and
DataFrames give what the module gives in one piece."""

import dask.array as da
import dask.dataframe as dd
import numpy as np
import pandas as pd
import pytest
from dask.distributed import Client, LocalCluster

import tensor3d
import tensor3d.dask
from conftest import awkward_tensors, number_fields, run_lote, write_table
from test_tables import STRENGTHS, STRESS, option_arguments, table_rows


@pytest.fixture(scope="module")
def client(tmp_path_factory):
    with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                      dashboard_address=None,
                      local_directory=str(tmp_path_factory.mktemp("trabajadores"))) as cluster, \
            Client(cluster) as connected:
        yield connected


def split(path, parts, folder):
    """The table at `path` as `parts` tables, each with the header; only the
    first keeps the byte order mark."""
    header, *rows = path.read_bytes().splitlines(keepends=True)
    names = []
    for k in range(parts):
        piece = folder / f"parte-{k}.csv"
        own_header = header if k == 0 else header.removeprefix(b"\xef\xbb\xbf")
        piece.write_bytes(own_header + b"".join(rows[k * len(rows) // parts:(k + 1) * len(rows) // parts]))
        names.append(str(piece))
    return names


@pytest.mark.parametrize("dialect,options", [
    ((",", "\n", False, False), {"direcciones": True, **STRENGTHS}),
    ((";", "\r\n", True, True), {"conservar": True, "cifras": 9}),
])
def test_a_split_table_gives_the_whole_tables_bytes(client, lote, tmp_path, dialect, options):
    separator, line_end, bom, decimal_comma = dialect
    source = write_table(tmp_path / "tabla.csv", table_rows(awkward_tensors(5000), decimal_comma),
                         STRESS, separator, line_end, bom)
    expected = run_lote(lote, *option_arguments(options), str(source), str(tmp_path / "lote.csv"))
    assert expected.returncode == 1
    (tmp_path / "partes").mkdir()
    pieces = split(source, 4, tmp_path / "partes")
    summaries = tensor3d.dask.analyse_tables(pieces, str(tmp_path / "dask.csv"), **options)
    assert (tmp_path / "dask.csv").read_bytes() == (tmp_path / "lote.csv").read_bytes()
    assert sum(summary["filas"] for summary in summaries) == 5007
    assert sorted(p.name for p in tmp_path.iterdir()) == ["dask.csv", "lote.csv", "partes", "tabla.csv"]

    (tmp_path / "resultados").mkdir()
    tensor3d.dask.analyse_tables(pieces, str(tmp_path / "resultados"), **options)
    for piece in pieces:
        alone = run_lote(lote, *option_arguments(options), piece, str(tmp_path / "una.csv"))
        assert alone.returncode in (0, 1)
        written = tmp_path / "resultados" / piece.rsplit("/", 1)[1]
        assert written.read_bytes() == (tmp_path / "una.csv").read_bytes()


@pytest.mark.parametrize("column", ["valores", "direcciones", "von_mises", "n_tresca", "criterio"])
@pytest.mark.parametrize("matrices", [False, True])
def test_dask_arrays_block_by_block(client, column, matrices):
    components = awkward_tensors(6000, seed=12).reshape(3, 2000, 6)
    tensors = components
    if matrices:
        xx, yy, zz, xy, yz, xz = np.moveaxis(components, -1, 0)
        tensors = np.stack([np.stack([xx, xy, xz], -1), np.stack([xy, yy, yz], -1),
                            np.stack([xz, yz, zz], -1)], -2)
    options = dict(direcciones=True, fluencia=250, traccion=180, compresion=600)
    chunked = da.from_array(tensors, chunks=(2, 700) + tensors.shape[2:3] + (1,) * (tensors.ndim - 3))
    result = tensor3d.dask.analyse_array(chunked, column, **options)
    expected = tensor3d.analyse(tensors, **options)[column]
    assert result.shape == expected.shape
    assert np.array_equal(result.compute(), expected, equal_nan=expected.dtype.kind == "f")


def test_dask_dataframes_partition_by_partition(client):
    components = awkward_tensors(5000, seed=13)
    frame = pd.DataFrame(components, columns=["S11", "S22", "S33", "S12", "S23", "S13"],
                         index=pd.RangeIndex(100, 5100, name="nodo"))
    frame.insert(0, "zona", "a")
    result = tensor3d.dask.analyse_dataframe(dd.from_pandas(frame, npartitions=4), **STRENGTHS)
    expected = pd.DataFrame(tensor3d.result_columns(components, **STRENGTHS), index=frame.index)
    pd.testing.assert_frame_equal(result.compute(), expected)

    frame.iloc[1234, 3] = np.inf
    with pytest.raises(tensor3d.ErrorTensor) as refused:
        tensor3d.dask.analyse_dataframe(dd.from_pandas(frame, npartitions=4)).compute()
    assert refused.value.indice == 1334 and refused.value.mensaje == "S33: no es finito"
