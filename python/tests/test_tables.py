"""The module's tables against tensor3d-lote's: the same bytes for the same
table and options, the same refusals, and the array analysis giving the
numbers the program writes."""

import csv
import io
import math

import numpy as np
import pytest

import tensor3d
from conftest import awkward_tensors, number_fields, run_lote, write_table

STRESS = ["id", "sxx", "syy", "szz", "sxy", "syz", "sxz"]
STRENGTHS = dict(fluencia=250.0, traccion=180.0, compresion=600.0, cohesion=40.0, friccion=30.0)


def table_rows(tensors, decimal_comma=False):
    """Rows with an identifier, and after them rows the reader refuses."""
    rows = [[f"p{k}", *fields] for k, fields in enumerate(number_fields(tensors, decimal_comma))]
    other_mark = "1,5" if not decimal_comma else "1.5"
    bad = [["v1", "1", "2"], ["v2", "abc", "0", "0", "0", "0", "0"],
           ["v3", "0", other_mark, "0", "0", "0", "0"], ["v4", "0", "0", "inf", "0", "0", "0"],
           ["v5", "0", "0", "0", "1e999", "0", "0"], ["v6", "0", "0", "0", "0", "", "0"], [""]]
    return rows[:5] + bad + rows[5:]


def option_arguments(options):
    arguments = []
    for name, value in options.items():
        arguments += [f"--{name}"] if value is True else [f"--{name}", str(value)]
    return arguments


# (separator, line end, byte order mark, decimal comma, options)
CASES = {
    "comma": (",", "\n", False, False, {}),
    "semicolon-crlf-bom": (";", "\r\n", True, True, {}),
    "tab-directions": ("\t", "\n", False, False, {"direcciones": True, "hilos": 1}),
    "blanks-kept-digits": (" ", "\n", False, False, {"conservar": True, "cifras": 6}),
    "strengths": (",", "\n", False, False, STRENGTHS),
    "strengths-some": (";", "\n", False, True, {"traccion": 180.0, "direcciones": True}),
}


@pytest.mark.parametrize("case", CASES)
def test_same_bytes_as_the_program(lote, tmp_path, case):
    separator, line_end, bom, decimal_comma, options = CASES[case]
    tensors = awkward_tensors(300)
    source = write_table(tmp_path / "tabla.csv", table_rows(tensors, decimal_comma), STRESS,
                         separator, line_end, bom)
    expected = run_lote(lote, *option_arguments(options), str(source), str(tmp_path / "lote.csv"))
    summary = tensor3d.analyse_table(source, tmp_path / "modulo.csv", **options)
    assert (tmp_path / "modulo.csv").read_bytes() == (tmp_path / "lote.csv").read_bytes()
    assert expected.returncode == 1 and summary["filas_con_error"] == 7
    assert summary["filas"] == len(tensors) + 7


def test_strains_by_the_second_naming(lote, tmp_path):
    tensors = awkward_tensors(200, seed=3)
    header = ["E11", "E22", "E33", "E12", "E23", "E13"]
    source = write_table(tmp_path / "e.csv", number_fields(tensors), header)
    expected = run_lote(lote, "--deformaciones", "--ingenieril", str(source), str(tmp_path / "l.csv"))
    summary = tensor3d.analyse_table(source, tmp_path / "m.csv", deformaciones=True,
                                     ingenieril=True)
    assert expected.returncode == 0 and summary["filas_con_error"] == 0
    assert (tmp_path / "m.csv").read_bytes() == (tmp_path / "l.csv").read_bytes()


def parse_results(path):
    with open(path, newline="") as results:
        return list(csv.DictReader(results))


@pytest.mark.parametrize("matrices", [False, True])
def test_array_analysis_gives_the_numbers_the_program_writes(lote, tmp_path, matrices):
    tensors = awkward_tensors(3000, seed=11)
    source = write_table(tmp_path / "t.csv", table_rows(tensors), STRESS)
    run_lote(lote, "--direcciones", *option_arguments(STRENGTHS), str(source), str(tmp_path / "l.csv"))
    written = parse_results(tmp_path / "l.csv")

    table = tensor3d.read_table(source)
    readable = np.array([k for k in range(len(written)) if not written[k]["error"]])
    assert table.errores == [(k, row["error"]) for k, row in enumerate(written) if row["error"]]
    assert table.ids == [row["id"] for row in written]
    components = table.componentes[readable]
    if matrices:
        xx, yy, zz, xy, yz, xz = components.T
        components = np.stack([np.stack([xx, xy, xz], -1), np.stack([xy, yy, yz], -1),
                               np.stack([xz, yz, zz], -1)], -2)
    columns = tensor3d.result_columns(components, direcciones=True, **STRENGTHS)
    assert list(columns) == list(written[0])[1:-1]
    for name, values in columns.items():
        printed = [written[k][name] for k in readable]
        if values.dtype.kind == "U":
            assert list(values) == printed, name
        else:
            assert [float(text) if text else math.nan for text in printed] == pytest.approx(
                list(values), rel=0, abs=0, nan_ok=True), name


MISUSES = [
    {"cifras": 40}, {"hilos": 0}, {"fluencia": -5}, {"friccion": 95, "cohesion": 3},
    {"cohesion": 3}, {"ingenieril": True}, {"deformaciones": True, "fluencia": 3},
    {"separador": "barra"}, {"fluencia": "12 MPa"},
]


@pytest.mark.parametrize("options", MISUSES, ids=lambda options: "-".join(options))
def test_options_refused_as_the_program_refuses_them(lote, tmp_path, options):
    source = write_table(tmp_path / "t.csv", number_fields(awkward_tensors(3)), STRESS[1:])
    expected = run_lote(lote, *option_arguments(options), str(source), str(tmp_path / "l.csv"))
    with pytest.raises(tensor3d.ErrorOpcion) as refused:
        tensor3d.analyse_table(source, tmp_path / "m.csv", **options)
    assert expected.returncode == 2
    assert expected.stderr.decode().splitlines()[0].endswith(": " + refused.value.mensaje)
    assert not (tmp_path / "m.csv").exists() and not (tmp_path / "l.csv").exists()


@pytest.mark.parametrize("header,options", [
    (b"", {}), (b"a,b,sxx\n1,2,3\n", {}), (b"s11,s22,s33,s12\n", {}),
    (b"sxx,syy,szz,sxy,syz,sxz\n", {"id": "nodo"}), (b"sxx,syy,szz,sxy,syz,sxz\n", {"deformaciones": True}),
])
def test_tables_refused_as_the_program_refuses_them(lote, tmp_path, header, options):
    source = tmp_path / "t.csv"
    source.write_bytes(header)
    expected = run_lote(lote, *option_arguments(options), str(source), str(tmp_path / "l.csv"))
    with pytest.raises(tensor3d.ErrorTabla) as refused:
        tensor3d.analyse_table(source, tmp_path / "m.csv", **options)
    with pytest.raises(tensor3d.ErrorTabla) as refused_reading:
        tensor3d.read_table(source, **options)
    assert expected.returncode == 2
    assert expected.stderr.decode().splitlines()[0].endswith(": " + refused.value.mensaje)
    assert refused_reading.value.mensaje == refused.value.mensaje
    assert not (tmp_path / "m.csv").exists() and not (tmp_path / "l.csv").exists()


def test_the_output_is_never_the_input(lote, tmp_path):
    source = write_table(tmp_path / "t.csv", number_fields(awkward_tensors(3)), STRESS[1:])
    kept = source.read_bytes()
    expected = run_lote(lote, str(source), str(tmp_path / "." / "t.csv"))
    with pytest.raises(tensor3d.ErrorTabla) as refused:
        tensor3d.analyse_table(source, tmp_path / "." / "t.csv")
    assert expected.stderr.decode().splitlines()[0].endswith(": " + refused.value.mensaje)
    assert source.read_bytes() == kept


def test_an_output_that_cannot_be_opened_is_an_os_error(lote, tmp_path):
    source = write_table(tmp_path / "t.csv", number_fields(awkward_tensors(3)), STRESS[1:])
    missing = tmp_path / "no-such-folder" / "r.csv"
    expected = run_lote(lote, str(source), str(missing))
    with pytest.raises(OSError) as refused:
        tensor3d.analyse_table(source, missing)
    assert expected.returncode == 1
    assert str(refused.value) in expected.stderr.decode()


def test_component_columns_found_as_in_a_header():
    assert tensor3d.component_columns(["ID", "S13", "S23", "S12", "S33", "S22", "S11"]) == (
        [6, 5, 4, 3, 2, 1], 0)
    with pytest.raises(tensor3d.ErrorTabla, match="exy"):
        tensor3d.component_columns(["exx", "eyy", "ezz"], deformaciones=True)


SOLVER = ["Element", "Zona", "S-S11 (MPa)", "S-S22 (MPa)", "S-S33 (MPa)", "S-S12 (MPa)",
          "S-S23 (MPa)", "S-S13 (MPa)", "S33 corregido"]


def test_a_solvers_names_read_and_named_as_the_program_reads_them(lote, tmp_path):
    tensors = awkward_tensors(40)
    rows = [[f"E{k}", "ala", *fields, fields[2]] for k, fields in enumerate(number_fields(tensors))]
    source = write_table(tmp_path / "t.csv", rows, SOLVER)
    options = dict(columnas={"zz": "S33 corregido"}, conservar=True, medidas=True, fluencia=250.0)
    expected = run_lote(lote, "--columnas", "zz=S33 corregido", "--conservar", "--medidas",
                        "--fluencia", "250.0", str(source), str(tmp_path / "lote.csv"))
    summary = tensor3d.analyse_table(source, tmp_path / "modulo.csv", **options)
    assert (tmp_path / "modulo.csv").read_bytes() == (tmp_path / "lote.csv").read_bytes()
    below = int(expected.stderr.decode().split("menor que 1: ")[1].split()[0])
    assert summary["filas_factor_menor_que_1"] == below
    table = tensor3d.read_table(source, columnas={"zz": "S33 corregido"})
    assert table.ids[:2] == ["E0", "E1"]
    assert tensor3d.component_columns(SOLVER) == ([2, 3, 4, 5, 6, 7], 0)
    assert tensor3d.component_columns(SOLVER, columnas={"zz": "s33 CORREGIDO"})[0][2] == 8


def test_a_rosettes_readings_give_the_programs_bytes(lote, tmp_path):
    source = tmp_path / "lecturas.csv"
    source.write_text("t;G1;G2;G3\n0;0;0;0\n1;0,8;0,55;-0,2\n2;x;1;1\n")
    options = dict(roseta="delta", galgas=["G1", "G2", "G3"], unidad_galgas="mm/m",
                   lugar="deformacion-plana", young=200000, poisson=0.3, medidas=True)
    expected = run_lote(lote, "--roseta", "delta", "--galgas", "G1,G2,G3", "--unidad-galgas", "mm/m",
                        "--lugar", "deformacion-plana", "--young", "200000", "--poisson", "0.3",
                        "--medidas", str(source), str(tmp_path / "lote.csv"))
    summary = tensor3d.analyse_table(source, tmp_path / "modulo.csv", **options)
    assert expected.returncode == 1 and summary["filas_con_error"] == 1
    assert (tmp_path / "modulo.csv").read_bytes() == (tmp_path / "lote.csv").read_bytes()


def test_summary_names_the_smallest_factors(tmp_path):
    tensors = np.array([[100, 0, 0, 0, 0, 0], [300, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0]], float)
    rows = [[f"n{k}", *fields] for k, fields in enumerate(number_fields(tensors))]
    source = write_table(tmp_path / "t.csv", rows, STRESS)
    summary = tensor3d.analyse_table(source, tmp_path / "m.csv", fluencia=150)
    assert summary["menores_factores"]["von_mises"] == (0.5, 1, "n1")
    assert summary["menores_factores"]["tresca"] == (0.5, 1, "n1")
    assert summary["filas_factor_menor_que_1"] == 1
