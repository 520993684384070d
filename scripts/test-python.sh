#!/usr/bin/env bash
# The Python module tensor3d: the libraries of tensor3d-lote built with
# position-independent code, the module built by Debian's pip against them
# and installed into a throwaway virtual environment in build/python (one
# that sees the system's numpy, pandas and Dask), then its tests, which
# compare with the tensor3d-lote of the same build. Installs what is missing
# first. Arguments go to pytest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --python

build=build/python
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTENSOR3D_TESTS=OFF -DTENSOR3D_WERROR=ON \
  -DCMAKE_POSITION_INDEPENDENT_CODE=ON
cmake --build "$build" --target tensor3d-lote tensor3d_batch_command -j2

rm -rf "$build/venv" "$build/pytest" python/build python/tensor3d.egg-info
/usr/bin/python3 -m venv --system-site-packages "$build/venv"
TENSOR3D_BUILD="$PWD/$build" "$build/venv/bin/python" -m pip install \
  --no-build-isolation --no-index --no-deps --quiet ./python

# pytest says 5 when it found no tests: that is a failure here too.
status=0
TENSOR3D_LOTE="$PWD/$build/tools/tensor3d-lote" "$build/venv/bin/python" -m pytest \
  -p no:cacheprovider --basetemp="$build/pytest" python/tests "$@" || status=$?
if [[ $status -eq 5 ]]; then
  echo "test-python: pytest found no tests" >&2
fi
exit "$status"
