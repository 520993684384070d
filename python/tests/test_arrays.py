"""The module on numpy arrays: shapes, accuracy against numpy's own
eigenvalues, refusals with the tensor's index, threads, and the input used
where it lies."""

import tracemalloc

import numpy as np
import pytest

import tensor3d
from conftest import awkward_tensors


def as_matrices(components):
    xx, yy, zz, xy, yz, xz = np.moveaxis(components, -1, 0)
    return np.stack([np.stack([xx, xy, xz], -1), np.stack([xy, yy, yz], -1),
                     np.stack([xz, yz, zz], -1)], -2)


def same(first, second):
    assert first.keys() == second.keys()
    for name in first:
        assert np.array_equal(first[name], second[name], equal_nan=first[name].dtype.kind == "f"), name


@pytest.mark.parametrize("batch", [(), (7,), (2, 3), (2, 1, 4)])
@pytest.mark.parametrize("matrices", [False, True])
def test_shapes(batch, matrices):
    flat = awkward_tensors(int(np.prod(batch, dtype=int)) or 1, seed=5)[: int(np.prod(batch)) or 1]
    components = flat.reshape(batch + (6,))
    given = as_matrices(components) if matrices else components
    values, directions = tensor3d.principal_values(given, directions=True)
    assert values.shape == batch + (3,) and directions.shape == batch + (3, 3)
    result = tensor3d.analyse(given, fluencia=100, traccion=80, compresion=300)
    for name in ("von_mises", "tresca", "tau_max", "n_von_mises", "criterio"):
        assert result[name].shape == batch
    # Every shape is the same tensors, one after another.
    flat_result = tensor3d.analyse(flat, fluencia=100, traccion=80, compresion=300)
    same({k: v.reshape(flat_result[k].shape) for k, v in result.items()}, flat_result)


def test_a_matrix_is_read_by_its_upper_triangle():
    components = awkward_tensors(500, seed=9)
    skewed = as_matrices(components)
    skewed[:, [1, 2, 2], [0, 0, 1]] = 7.0
    same(tensor3d.analyse(skewed, direcciones=True), tensor3d.analyse(components, direcciones=True))


def test_accuracy_against_numpy():
    generator = np.random.default_rng(1)
    components = generator.normal(scale=100.0, size=(20000, 6))
    matrices = as_matrices(components)
    reference = np.linalg.eigvalsh(matrices)[:, ::-1]
    values, directions = tensor3d.principal_values(matrices, directions=True)
    scale = np.abs(reference).max(axis=1, keepdims=True)
    assert np.abs(values - reference).max() / scale.min() < 1e-12
    assert np.all(np.diff(values, axis=1) <= 0)
    # Each direction belongs to its value; the three are a right-handed frame.
    residual = np.einsum("nij,nkj->nki", matrices, directions) - values[..., None] * directions
    assert np.abs(residual).max() / scale.min() < 1e-11
    assert np.allclose(np.einsum("nki,nli->nkl", directions, directions), np.eye(3), atol=1e-12)
    assert np.allclose(np.linalg.det(directions), 1.0, atol=1e-12)
    s1, s2, s3 = reference.T
    von_mises = np.sqrt(((s1 - s2) ** 2 + (s2 - s3) ** 2 + (s3 - s1) ** 2) / 2)
    np.testing.assert_allclose(tensor3d.von_mises(components), von_mises, rtol=1e-11)
    np.testing.assert_allclose(tensor3d.tresca(components), s1 - s3, rtol=1e-11)
    np.testing.assert_allclose(tensor3d.max_shear(components), (s1 - s3) / 2, rtol=1e-11)
    np.testing.assert_allclose(tensor3d.safety_factors(components, fluencia=250.0)["von_mises"],
                               250.0 / von_mises, rtol=1e-11)


def test_engineering_shear_strains_are_halved():
    strains = awkward_tensors(300, seed=2)
    tensor_strains = strains * [1, 1, 1, 0.5, 0.5, 0.5]
    same(tensor3d.analyse(strains, deformaciones=True, ingenieril=True, direcciones=True),
         tensor3d.analyse(tensor_strains, deformaciones=True, direcciones=True))
    np.testing.assert_array_equal(tensor3d.equivalent_strain(tensor_strains),
                                  tensor3d.analyse(tensor_strains, deformaciones=True)["von_mises"])


@pytest.mark.parametrize("batch,where,component,value,kind", [
    ((10,), (4,), 3, np.nan, "s"),
    ((3, 4), (1, 2), 0, np.inf, "s"),
    ((2, 2, 5), (1, 0, 3), 5, -np.inf, "s"),
    ((6,), (5,), 4, np.nan, "e"),
])
@pytest.mark.parametrize("matrices", [False, True])
def test_refused_tensor_index_and_message(batch, where, component, value, kind, matrices):
    components = awkward_tensors(int(np.prod(batch)), seed=4).reshape(batch + (6,))
    components[where + (component,)] = value
    given = as_matrices(components) if matrices else components
    with pytest.raises(tensor3d.ErrorTensor) as refused:
        tensor3d.analyse(given, deformaciones=kind == "e")
    assert isinstance(refused.value, ValueError)
    assert refused.value.indice == np.ravel_multi_index(where, batch)
    assert refused.value.mensaje == f"{kind}{tensor3d.COMPONENTES[component]}: no es finito"


def test_the_earliest_refused_tensor_whatever_the_threads():
    components = awkward_tensors(100000)
    components[[70000, 30000, 99999], [1, 2, 0]] = np.nan
    for hilos in (1, 2, 4, 8):
        with pytest.raises(tensor3d.ErrorTensor) as refused:
            tensor3d.von_mises(components, hilos=hilos)
        assert refused.value.indice == 30000


def test_threads_give_the_same_results():
    components = awkward_tensors(100001, seed=8)
    options = dict(direcciones=True, fluencia=250, traccion=180, compresion=600, cohesion=40,
                   friccion=30)
    alone = tensor3d.analyse(components, hilos=1, **options)
    for hilos in (2, 3, 7):
        same(tensor3d.analyse(components, hilos=hilos, **options), alone)


def test_contiguous_input_is_not_copied():
    components = as_matrices(np.random.default_rng(3).normal(size=(400000, 6)))
    components.flags.writeable = False
    tracemalloc.start()
    try:
        tensor3d.von_mises(components)
        _, used = tracemalloc.get_traced_memory()
        tracemalloc.reset_peak()
        tensor3d.von_mises(components.astype(np.float32))
        _, converted = tracemalloc.get_traced_memory()
    finally:
        tracemalloc.stop()
    # The results take 6 doubles a tensor, the input 9: a copy would show.
    assert used < components.nbytes
    assert converted > components.nbytes


def test_other_layouts_are_converted():
    components = awkward_tensors(1000, seed=6)
    wide = np.zeros((1000, 12))
    wide[:, ::2] = components
    integers = np.random.default_rng(6).integers(-500, 500, size=(1000, 6), dtype=np.int32)
    same(tensor3d.analyse(wide[:, ::2]), tensor3d.analyse(components))
    same(tensor3d.analyse(integers), tensor3d.analyse(integers.astype(np.float64)))
    same(tensor3d.analyse(as_matrices(components).transpose(0, 2, 1).copy(order="F")),
         tensor3d.analyse(components))


@pytest.mark.parametrize("shape", [(3,), (4, 4), (2, 3, 2), (5,)])
def test_other_shapes_are_refused(shape):
    with pytest.raises(ValueError, match=r"\(\.\.\., 3, 3\)"):
        tensor3d.von_mises(np.zeros(shape))


def test_safety_factors_by_criterion():
    uniaxial = np.array([[200.0, 0, 0, 0, 0, 0], [0, 0, 0, 0, 0, 0]])
    factors = tensor3d.safety_factors(uniaxial, fluencia=250.0, traccion=300.0, compresion=900.0)
    assert set(factors) == {"von_mises", "tresca", "rankine", "coulomb_mohr", "mohr_modificado",
                            "drucker_prager", "criterio"}
    assert factors["von_mises"][0] == 1.25 and np.isnan(factors["von_mises"][1])
    assert list(factors["criterio"]) == ["von_mises", ""]
    with pytest.raises(tensor3d.ErrorOpcion):
        tensor3d.safety_factors(uniaxial)
