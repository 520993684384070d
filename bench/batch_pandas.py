"""The pipeline an engineer would write without tensor3d-lote, vectorized:
pandas reads the table, numpy's batched symmetric eigenvalue routine gives
the principal values of the (n, 3, 3) array, numpy gives the equivalents and
the safety factors for a yield strength, and pandas writes the same columns
as tensor3d-lote, with its 17 significant digits.

Usage: batch_pandas.py YIELD_STRENGTH TABLE RESULTS
"""
import sys

import numpy as np
import pandas as pd

strength = float(sys.argv[1])
table = pd.read_csv(sys.argv[2])
t = np.empty((len(table), 3, 3))
for (i, j), name in {(0, 0): "sxx", (1, 1): "syy", (2, 2): "szz", (0, 1): "sxy", (1, 2): "syz",
                     (0, 2): "sxz"}.items():
    t[:, i, j] = t[:, j, i] = table[name].to_numpy()
values = np.linalg.eigvalsh(t)[:, ::-1]
s1, s2, s3 = values[:, 0], values[:, 1], values[:, 2]
von_mises = np.sqrt(((s1 - s2) ** 2 + (s2 - s3) ** 2 + (s3 - s1) ** 2) / 2)
tresca = s1 - s3
n_von_mises, n_tresca = strength / von_mises, strength / tresca
results = pd.DataFrame({
    "id": table["id"], "s1": s1, "s2": s2, "s3": s3, "tau_max": tresca / 2,
    "von_mises": von_mises, "tresca": tresca, "n_von_mises": n_von_mises, "n_tresca": n_tresca,
    "criterio": np.where(n_tresca <= n_von_mises, "tresca", "von_mises"), "error": "",
})
results.to_csv(sys.argv[3], index=False, float_format="%.17g")
