# The compiled glue of tensor3d (src/module.cpp). A failure comes back as
# (kind, row, message): kind "opcion", "tensor", "tabla" or "salida".
from typing import Any, Optional, Union

import numpy as np
import numpy.typing as npt

Falla = tuple[str, int, str]

def analizar(datos: npt.NDArray[np.float64], argumentos: list[str],
             nombres: list[str] = ...) -> Union[dict[str, Any], Falla]: ...
def leer_tabla(argumentos: list[str], entrada: int) -> Union[dict[str, Any], Falla]: ...
def analizar_tabla(argumentos: list[str], entrada: int,
                   salida: str) -> Union[dict[str, Any], Falla]: ...
def columnas(argumentos: list[str],
             encabezado: list[str]) -> Union[tuple[list[int], Optional[int]], Falla]: ...
def largo_primera_fila(tabla: bytes) -> Optional[int]: ...
