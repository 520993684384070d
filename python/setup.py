"""Builds the module tensor3d over the static libraries of the checkout.

The libraries are those tensor3d-lote is linked from, built by CMake with
position-independent code (scripts/test-python.sh does it):

    cmake -S . -B build/python -DCMAKE_BUILD_TYPE=Release -DTENSOR3D_TESTS=OFF \
          -DCMAKE_POSITION_INDEPENDENT_CODE=ON
    cmake --build build/python --target tensor3d-lote tensor3d_batch_command -j2

TENSOR3D_BUILD names another build folder. Only the module's glue is
compiled here, with the project's floating-point flags.
"""

import os
import platform
from pathlib import Path

from pybind11.setup_helpers import Pybind11Extension
from setuptools import setup

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent
BUILD = Path(os.environ.get("TENSOR3D_BUILD", ROOT / "build" / "python"))

# Each library before the ones it links.
LIBRARIES = [
    "batch_command/libtensor3d_batch_command.a",
    "batch/libtensor3d_batch.a",
    # A rosette's readings: the reduction and Hooke's law.
    "analysis/libtensor3d_analysis.a",
    "companion/libtensor3d_companion.a",
    "strength_input/libtensor3d_strength_input.a",
    "criteria/libtensor3d_criteria.a",
    "numerics/libtensor3d_numerics.a",
    "run/libtensor3d_run.a",
    "textio/libtensor3d_textio.a",
    "platform/libtensor3d_platform.a",
]
missing = [name for name in LIBRARIES if not (BUILD / name).is_file()]
if missing:
    raise SystemExit(f"tensor3d: build the libraries first; missing in {BUILD}: {', '.join(missing)}")

flags = ["-O2", "-ffp-contract=off", "-fno-fast-math", "-Wall", "-Wextra", "-Werror",
         f"-ffile-prefix-map={ROOT}/="]
if platform.machine() in ("x86_64", "AMD64", "i686"):
    flags += ["-msse2", "-mfpmath=sse"]

extension = Pybind11Extension(
    "tensor3d._nucleo",
    # Relative to this folder, as setuptools wants them.
    sources=[f"src/{name}" for name in ("module.cpp", "array_analysis.cpp", "table_files.cpp")],
    include_dirs=[str(ROOT)],
    extra_compile_args=flags,
    extra_objects=[str(BUILD / name) for name in LIBRARIES],
    # Built again whenever a library or a header it reads changes.
    depends=[str(BUILD / name) for name in LIBRARIES]
    + sorted(str(header) for folder in ("python/src", "batch", "numerics", "criteria",
                                        "batch_command", "strength_input", "analysis",
                                        "companion")
             for header in (ROOT / folder).glob("*.hpp")),
    extra_link_args=["-pthread"],
    cxx_std=20,
)

setup(
    name="tensor3d",
    version=(ROOT / "CMakeLists.txt").read_text().split("project(tensor3d VERSION ")[1].split()[0],
    description="Principal values, equivalent stresses and safety factors of arrays and tables "
    "of tensors, by the analysis of tensor3d-lote",
    license="MIT",
    packages=["tensor3d"],
    package_data={"tensor3d": ["py.typed", "*.pyi"]},
    ext_modules=[extension],
    python_requires=">=3.11",
    install_requires=["numpy"],
    extras_require={"dask": ["dask", "distributed", "pandas"]},
    zip_safe=False,
)
