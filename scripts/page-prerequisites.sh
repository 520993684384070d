# Sourced by the scripts that open tensor3d.html in headless Chromium (the
# page's tests and its benchmark): installs what they need, fails naming any
# tool still missing, builds the page (web preset) and installs the pinned
# npm packages of tests/page with npm ci.
scripts/install-deps.sh --page
for tool in node npm chromium; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: the page's tests and benchmark need it" >&2
    exit 1
  fi
done
cmake --preset web >/dev/null
# tensor3d-engine: the "Lote" tests compare the page with the engine run under node.
cmake --build --preset web --target tensor3d-page tensor3d-engine
(cd tests/page && npm ci --no-audit --no-fund --loglevel=error)
