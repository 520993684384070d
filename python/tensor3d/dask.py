"""El analisis de tensor3d sobre colecciones de Dask, bloque por bloque.

Cada bloque o particion se analiza con :mod:`tensor3d` en el trabajador que
lo tiene; el planificador es el que Dask use por omision (el de un
``dask.distributed.Client`` abierto, si lo hay). Las opciones son las de
:func:`tensor3d.analyse`; ``hilos`` cuenta los hilos de cada tarea.
"""

from __future__ import annotations

import os
import shutil
from typing import Any, Optional, Sequence

import dask
import dask.array as da
import numpy as np

import tensor3d

__all__ = ["analyse_array", "analyse_dataframe", "analyse_tables"]

# The trailing shape of each result of tensor3d.analyse.
_FORMAS = {"valores": (3,), "direcciones": (3, 3)}


def analyse_array(x: da.Array, columna: str = "von_mises", **opciones: Any) -> da.Array:
    """Una columna de :func:`tensor3d.analyse` (``"valores"``,
    ``"direcciones"``, ``"von_mises"``, ``"n_tresca"``, ``"criterio"``...)
    de un arreglo de Dask de forma (..., 3, 3) o (..., 6), con los mismos
    trozos en las dimensiones de lote.
    """
    tensoriales = 2 if x.ndim >= 2 and x.shape[-2:] == (3, 3) else 1
    if tensoriales == 1 and x.shape[-1] != 6:
        raise ValueError(f"se esperaba un arreglo de forma (..., 3, 3) o (..., 6), no {x.shape}")
    lote = x.ndim - tensoriales
    # A tensor is never cut between blocks.
    x = x.rechunk({eje: -1 for eje in range(lote, x.ndim)})
    extra = _FORMAS.get(columna, ())
    muestra = tensor3d.analyse(np.zeros((1, 6)), **opciones)
    if columna not in muestra:
        raise KeyError(columna)
    bloques = x.chunks[:lote] + tuple((n,) for n in extra)
    ejes: dict[str, Any] = {}
    if len(extra) < tensoriales:
        ejes["drop_axis"] = list(range(lote + len(extra), x.ndim))
    elif len(extra) > tensoriales:
        ejes["new_axis"] = list(range(x.ndim, lote + len(extra)))
    return x.map_blocks(lambda bloque: tensor3d.analyse(bloque, **opciones)[columna],
                        chunks=bloques, dtype=muestra[columna].dtype, **ejes)


def analyse_dataframe(df: Any, **opciones: Any) -> Any:
    """Las columnas de resultados de tensor3d-lote (``s1``... ``tresca``,
    los factores, ``criterio``, las direcciones) de cada fila de un
    DataFrame de Dask cuyas columnas tienen los nombres de las de una tabla
    (``sxx``... o ``s11``...; con ``deformaciones=True``, ``exx``...),
    particion por particion, con el indice del DataFrame. Una fila con una
    componente no finita detiene el calculo con :class:`tensor3d.ErrorTensor`,
    cuyo ``indice`` es la etiqueta de esa fila y cuyo mensaje nombra la
    columna.
    """
    import pandas as pd

    busqueda = {k: opciones[k] for k in ("deformaciones",) if k in opciones}
    posiciones, _ = tensor3d.component_columns(list(df.columns), **busqueda)
    nombres = [df.columns[k] for k in posiciones]

    def particion(parte: pd.DataFrame) -> pd.DataFrame:
        componentes = parte[nombres].to_numpy(dtype=np.float64)
        try:
            columnas = tensor3d.result_columns(componentes, componentes=nombres, **opciones)
        except tensor3d.ErrorTensor as error:
            raise tensor3d.ErrorTensor(parte.index[error.indice], error.mensaje) from None
        return pd.DataFrame(columnas, index=parte.index)

    vacia = pd.DataFrame({nombre: pd.Series(dtype=np.float64) for nombre in nombres},
                         index=pd.Index([], dtype=df.index.dtype, name=df.index.name))
    return df.map_partitions(particion, meta=particion(vacia))


def _analizar_tabla(entrada: str, salida: str, opciones: dict[str, Any]) -> dict[str, Any]:
    return tensor3d.analyse_table(entrada, salida, **opciones)


def _sin_encabezado(origen: Any) -> None:
    """Skips the results table's header row of the file `origen`."""
    leido = b""
    while True:
        trozo = origen.read(1 << 16)
        leido += trozo
        largo = tensor3d._nucleo.largo_primera_fila(leido)
        if largo is not None or not trozo:
            origen.seek(len(leido) if largo is None else largo)
            return


def analyse_tables(entradas: Sequence[str], salida: str,
                   **opciones: Any) -> list[dict[str, Any]]:
    """Analiza muchas tablas a la vez, una tarea de Dask por tabla, con las
    opciones de :func:`tensor3d.analyse_table`.

    Si ``salida`` es una carpeta, cada tabla deja la suya con el mismo
    nombre alli: los bytes de ``tensor3d-lote entrada salida``. Si no, las
    tablas son trozos de una sola (cada una con el encabezado, el mismo) y
    ``salida`` recibe la tabla de resultados de todas seguidas, con un solo
    encabezado: los bytes que tensor3d-lote escribe para la tabla entera.
    Los trabajadores deben ver las mismas rutas (un disco compartido).
    Devuelve el resumen de cada tabla, en su orden.
    """
    entradas = [os.path.abspath(entrada) for entrada in entradas]
    carpeta = os.path.isdir(salida)
    if carpeta:
        destinos = [os.path.join(salida, os.path.basename(entrada)) for entrada in entradas]
    else:
        destinos = [f"{os.path.abspath(salida)}.parte-{k}" for k in range(len(entradas))]
    tareas = [dask.delayed(_analizar_tabla, pure=False)(entrada, destino, opciones)
              for entrada, destino in zip(entradas, destinos)]
    try:
        resumenes = list(dask.compute(*tareas))
        if not carpeta:
            with open(salida, "wb") as destino:
                for k, parte in enumerate(destinos):
                    with open(parte, "rb") as origen:
                        if k > 0:
                            _sin_encabezado(origen)
                        shutil.copyfileobj(origen, destino, 1 << 20)
    finally:
        if not carpeta:
            for parte in destinos:
                if os.path.exists(parte):
                    os.remove(parte)
    return resumenes
