"""Valores principales, esfuerzos equivalentes y factores de seguridad de
arreglos y tablas de tensores, con el mismo analisis que tensor3d-lote.

Un arreglo de tensores tiene forma (..., 3, 3) (matrices simetricas; se lee
el triangulo superior) o (..., 6) con las componentes en el orden de las
tablas de tensor3d-lote: xx, yy, zz, xy, yz, xz. Un arreglo float64 contiguo
se usa sin copiarlo; cualquier otro se convierte una vez. El calculo suelta
el GIL y reparte los tensores entre ``hilos`` hilos (por omision, los del
equipo).

Las opciones llevan los nombres de las de tensor3d-lote (``deformaciones``,
``ingenieril``, ``fluencia``, ``traccion``, ``compresion``, ``cohesion``,
``friccion``, ``hilos``...) y se leen con su mismo lector: un valor que el
programa rechaza se rechaza aqui con el mismo mensaje.
"""

from __future__ import annotations

import numbers
import os
from typing import Any, NamedTuple, Optional, Sequence, Union

import numpy as np

from . import _nucleo

__all__ = [
    "ErrorTensor", "ErrorOpcion", "ErrorTabla", "Tabla",
    "analyse", "result_columns", "component_columns", "principal_values", "von_mises", "tresca", "max_shear",
    "equivalent_strain", "max_shear_strain", "safety_factors",
    "read_table", "analyse_table", "COMPONENTES",
]

Ruta = Union[str, "os.PathLike[str]"]

#: The order of the six components of a Voigt-like array (..., 6): the
#: batch tables' order.
COMPONENTES = ("xx", "yy", "zz", "xy", "yz", "xz")


class ErrorTensor(ValueError):
    """Un tensor que no se puede analizar (una componente no finita).

    ``indice`` es su indice plano en las dimensiones de lote del arreglo
    (``numpy.unravel_index(indice, forma)`` da el multi-indice) y
    ``mensaje`` el texto del programa, p. ej. ``"sxy: no es finito"``.
    """

    def __init__(self, indice: Any, mensaje: str) -> None:
        super().__init__(f"tensor {indice}: {mensaje}")
        self.indice = indice
        self.mensaje = mensaje

    def __reduce__(self) -> tuple:
        # Rebuilt whole where it arrives, e.g. from a Dask worker.
        return (ErrorTensor, (self.indice, self.mensaje))


class ErrorOpcion(ValueError):
    """Una opcion o resistencia que tensor3d-lote rechazaria, con su mensaje."""

    def __init__(self, mensaje: str) -> None:
        super().__init__(mensaje)
        self.mensaje = mensaje


class ErrorTabla(ValueError):
    """Una tabla que no se puede leer (sin encabezado o sin las columnas) o
    una salida que seria la propia entrada."""

    def __init__(self, mensaje: str) -> None:
        super().__init__(mensaje)
        self.mensaje = mensaje


def _raise(falla: tuple) -> None:
    tipo, fila, mensaje = falla
    if tipo == "tensor":
        raise ErrorTensor(fila, mensaje)
    if tipo == "tabla":
        raise ErrorTabla(mensaje)
    if tipo == "salida":
        raise OSError(mensaje)
    raise ErrorOpcion(mensaje)


def _numero(valor: Any) -> str:
    # A whole number as written, a float's repr, which reads back as the same
    # double; a text goes as written, so that the program's reader judges it.
    if isinstance(valor, str):
        return valor
    if isinstance(valor, numbers.Integral):
        return str(int(valor))
    return repr(float(valor))


# The options that are flags, and those with a value.
_BANDERAS = {"deformaciones": "--deformaciones", "ingenieril": "--ingenieril",
             "conservar": "--conservar", "direcciones": "--direcciones", "medidas": "--medidas"}
_VALORES = {"id": "--id", "cifras": "--cifras", "separador": "--separador",
            "decimal": "--decimal", "hilos": "--hilos", "roseta": "--roseta",
            "lugar": "--lugar", "unidad_galgas": "--unidad-galgas"}
# Numbers, written so that the program reads the same double.
_NUMEROS = ("fluencia", "traccion", "compresion", "cohesion", "friccion", "young", "poisson")


def _argumentos(opciones: dict[str, Any]) -> list[str]:
    """The command line of tensor3d-lote that the options stand for."""
    argumentos: list[str] = []
    for nombre, valor in opciones.items():
        if valor is None or valor is False:
            continue
        if nombre in _BANDERAS:
            argumentos.append(_BANDERAS[nombre])
        elif nombre in _VALORES:
            argumentos += [_VALORES[nombre], str(valor)]
        elif nombre in _NUMEROS:
            argumentos += ["--" + nombre, _numero(valor)]
        elif nombre == "columnas":
            # {"id": "Element", "xx": "S11"}: --columnas id=Element,xx=S11
            argumentos += ["--columnas", ",".join(f"{clave}={columna}"
                                                  for clave, columna in dict(valor).items())]
        elif nombre == "galgas":
            argumentos += ["--galgas", valor if isinstance(valor, str) else ",".join(valor)]
        else:
            raise TypeError(f"opcion desconocida: {nombre}")
    return argumentos


def _tensores(a: Any) -> tuple[np.ndarray, tuple[int, ...]]:
    """The tensors as rows of 9 or 6 doubles, and the batch shape."""
    arreglo = np.ascontiguousarray(a, dtype=np.float64)
    if arreglo.ndim >= 2 and arreglo.shape[-2:] == (3, 3):
        forma = arreglo.shape[:-2]
        return arreglo.reshape(-1, 9), forma
    if arreglo.ndim >= 1 and arreglo.shape[-1] == 6:
        forma = arreglo.shape[:-1]
        return arreglo.reshape(-1, 6), forma
    raise ValueError(f"se esperaba un arreglo de forma (..., 3, 3) o (..., 6), no {arreglo.shape}")


def _analizar(a: Any, opciones: dict[str, Any],
              nombres: Sequence[str] = ()) -> tuple[dict[str, Any], tuple[int, ...]]:
    filas, forma = _tensores(a)
    resultado = _nucleo.analizar(filas, _argumentos(opciones), [str(n) for n in nombres])
    if isinstance(resultado, tuple):
        _raise(resultado)
    return resultado, forma


def _criterios(resultado: dict[str, Any]) -> np.ndarray:
    # The governing criterion's place among those given; -1 (the last name
    # here) where no factor has a value.
    nombres = np.array(resultado["criterios"] + [""])
    return nombres[resultado["criterio"]]


def analyse(a: Any, **opciones: Any) -> dict[str, np.ndarray]:
    """Todo lo que tensor3d-lote escribe de cada tensor, por nombre de columna.

    Devuelve ``"valores"`` (..., 3) decrecientes; las medidas (``"tau_max"``,
    ``"von_mises"``, ``"tresca"``; con ``deformaciones=True``,
    ``"gamma_max"`` y ``"von_mises"``, la deformacion equivalente); con
    ``direcciones=True``, ``"direcciones"`` (..., 3, 3), cuya fila k es la
    direccion unitaria del valor k; con resistencias, cada factor
    (``"n_von_mises"``...; NaN donde no hay factor) y ``"criterio"``, el
    nombre del criterio que gobierna ("" si ninguno).
    """
    resultado, forma = _analizar(a, opciones)
    salida: dict[str, np.ndarray] = {"valores": resultado["valores"].reshape(forma + (3,))}
    if "direcciones" in resultado:
        salida["direcciones"] = resultado["direcciones"].reshape(forma + (3, 3))
    for k, nombre in enumerate(resultado["nombres_medidas"]):
        salida[nombre] = resultado["medidas"][:, k].reshape(forma)
    for k, nombre in enumerate(resultado["nombres_factores"]):
        salida[nombre] = resultado["factores"][:, k].reshape(forma)
    if resultado["criterios"]:
        salida["criterio"] = _criterios(resultado).reshape(forma)
    return salida


def result_columns(a: Any, *, componentes: Sequence[str] = (),
                   **opciones: Any) -> dict[str, np.ndarray]:
    """Las columnas de resultados de tensor3d-lote, con sus nombres y en su
    orden (``s1``... ``tresca``, los factores, ``criterio``, ``n1x``...
    ``n3z``), una fila por tensor: las dimensiones de lote aplanadas.
    Las opciones son las de :func:`analyse`; ``componentes``, los seis
    nombres con que un :class:`ErrorTensor` nombra las componentes (por
    omision ``sxx``... o ``exx``...).
    """
    resultado, _ = _analizar(a, opciones, componentes)
    columnas: dict[str, np.ndarray] = {}
    for k, nombre in enumerate(resultado["nombres_valores"]):
        columnas[nombre] = resultado["valores"][:, k]
    for k, nombre in enumerate(resultado["nombres_medidas"]):
        columnas[nombre] = resultado["medidas"][:, k]
    for k, nombre in enumerate(resultado["nombres_factores"]):
        columnas[nombre] = resultado["factores"][:, k]
    if resultado["criterios"]:
        columnas[resultado["nombre_criterio"]] = _criterios(resultado)
    if "direcciones" in resultado:
        direcciones = resultado["direcciones"].reshape(-1, 9)
        for k, nombre in enumerate(resultado["nombres_direcciones"]):
            columnas[nombre] = direcciones[:, k]
    return columnas


def component_columns(nombres: list[str], *, deformaciones: bool = False,
                      id: Optional[str] = None,
                      columnas: Optional[dict[str, str]] = None) -> tuple[list[int], Optional[int]]:
    """Donde estan, entre los ``nombres`` de unas columnas, las componentes
    xx, yy, zz, xy, yz, xz y el identificador, buscados como tensor3d-lote
    los busca en el encabezado de una tabla (sin distinguir mayusculas ni
    contar una unidad entre parentesis; ``sxx``... o ``s11``..., ``S-S11``,
    ``SXX``, ``Sx``...; ``exx``..., ``e11``..., ``LE11``... con
    deformaciones; ``id``, ``Element``, ``Node``, ``t``...), o nombrados en
    ``columnas`` por clave (``id``, ``xx``... ``xz``).
    """
    resultado = _nucleo.columnas(_argumentos(dict(deformaciones=deformaciones, id=id,
                                                  columnas=columnas)),
                                 [str(nombre) for nombre in nombres])
    if len(resultado) == 3:
        _raise(resultado)
    componentes, identificador = resultado
    return list(componentes), identificador


def principal_values(a: Any, *, directions: bool = False, deformaciones: bool = False,
                     ingenieril: bool = False, hilos: Optional[int] = None
                     ) -> Union[np.ndarray, tuple[np.ndarray, np.ndarray]]:
    """Los valores principales, de forma (..., 3), de mayor a menor.

    Con ``directions=True`` devuelve tambien las direcciones (..., 3, 3):
    la fila k es la direccion unitaria del valor k, y las tres forman un
    triedro directo. Con ``deformaciones=True, ingenieril=True`` las
    componentes angulares son ingenieriles (gamma, el doble de las del
    tensor).
    """
    resultado = analyse(a, direcciones=directions, deformaciones=deformaciones,
                        ingenieril=ingenieril, hilos=hilos)
    if directions:
        return resultado["valores"], resultado["direcciones"]
    return resultado["valores"]


def von_mises(a: Any, *, hilos: Optional[int] = None) -> np.ndarray:
    """El esfuerzo equivalente de von Mises de cada tensor de esfuerzos."""
    return analyse(a, hilos=hilos)["von_mises"]


def tresca(a: Any, *, hilos: Optional[int] = None) -> np.ndarray:
    """El esfuerzo equivalente de Tresca (sigma1 - sigma3) de cada tensor."""
    return analyse(a, hilos=hilos)["tresca"]


def max_shear(a: Any, *, hilos: Optional[int] = None) -> np.ndarray:
    """El cortante maximo, (sigma1 - sigma3) / 2, de cada tensor."""
    return analyse(a, hilos=hilos)["tau_max"]


def equivalent_strain(a: Any, *, ingenieril: bool = False,
                      hilos: Optional[int] = None) -> np.ndarray:
    """La deformacion equivalente (dos tercios de la medida de von Mises)."""
    return analyse(a, deformaciones=True, ingenieril=ingenieril, hilos=hilos)["von_mises"]


def max_shear_strain(a: Any, *, ingenieril: bool = False,
                     hilos: Optional[int] = None) -> np.ndarray:
    """La maxima deformacion angular ingenieril, e1 - e3."""
    return analyse(a, deformaciones=True, ingenieril=ingenieril, hilos=hilos)["gamma_max"]


def safety_factors(a: Any, *, fluencia: Optional[float] = None,
                   traccion: Optional[float] = None, compresion: Optional[float] = None,
                   cohesion: Optional[float] = None, friccion: Optional[float] = None,
                   hilos: Optional[int] = None) -> dict[str, np.ndarray]:
    """Los factores de seguridad de cada criterio que tiene sus resistencias.

    Las claves son los nombres de criterio de la columna ``criterio`` de
    tensor3d-lote (``"von_mises"``, ``"tresca"``, ``"rankine"``,
    ``"coulomb_mohr"``, ``"mohr_modificado"``, ``"drucker_prager"``,
    ``"mohr_coulomb"``); cada valor es un arreglo de la forma de lote, NaN
    donde el criterio no da factor. La clave ``"criterio"`` tiene el nombre
    del que gobierna (el menor factor), "" donde ninguno da factor.
    ``compresion`` se da positiva; ``friccion`` en grados, junto con
    ``cohesion``.
    """
    resistencias = dict(fluencia=fluencia, traccion=traccion, compresion=compresion,
                        cohesion=cohesion, friccion=friccion)
    if all(valor is None for valor in resistencias.values()):
        raise ErrorOpcion("falta al menos una resistencia")
    resultado = analyse(a, hilos=hilos, **resistencias)
    factores = {nombre[2:]: valor for nombre, valor in resultado.items()
                if nombre.startswith("n_")}
    factores["criterio"] = resultado["criterio"]
    return factores


class Tabla(NamedTuple):
    """Una tabla leida por el lector de tensor3d-lote."""

    #: (n, 6): xx, yy, zz, xy, yz, xz de cada fila; NaN en las que no se leen.
    componentes: np.ndarray
    #: Los textos de la columna identificadora, si la tabla la tiene.
    ids: Optional[list[str]]
    #: (fila, motivo) de cada fila que no se lee; las filas cuentan desde 0
    #: tras el encabezado, y el motivo es el de la columna ``error``.
    errores: list[tuple[int, str]]
    #: Los nombres del encabezado, sin comillas.
    encabezado: list[str]


def read_table(ruta: Ruta, *, deformaciones: bool = False, id: Optional[str] = None,
               separador: Optional[str] = None, decimal: Optional[str] = None,
               columnas: Optional[dict[str, str]] = None) -> Tabla:
    """Lee una tabla de tensores como la lee tensor3d-lote.

    El dialecto (separador, marca decimal, fin de linea, BOM) se detecta
    del encabezado, salvo ``separador`` (``"coma"``, ``"punto-y-coma"``,
    ``"tabulador"``, ``"blancos"``) o ``decimal`` (``"punto"``, ``"coma"``).
    Las columnas se buscan como las busca el programa (``S11``, ``S-S11``,
    ``"S11 (MPa)"``, ``Element``...), o se nombran en ``columnas``
    (``{"id": "Element", "xx": "S11"}``, como ``--columnas``).
    """
    argumentos = _argumentos(dict(deformaciones=deformaciones, id=id, separador=separador,
                                  decimal=decimal, columnas=columnas))
    with open(ruta, "rb") as entrada:
        resultado = _nucleo.leer_tabla(argumentos, entrada.fileno())
    if isinstance(resultado, tuple):
        _raise(resultado)
    return Tabla(resultado["componentes"], resultado["ids"],
                 [tuple(falla) for falla in resultado["errores"]], resultado["encabezado"])


def analyse_table(entrada: Ruta, salida: Ruta, **opciones: Any) -> dict[str, Any]:
    """Escribe en ``salida`` la tabla de resultados de la tabla ``entrada``:
    los mismos bytes que ``tensor3d-lote [opciones] entrada salida``.

    Opciones: ``deformaciones``, ``ingenieril``, ``id``, ``columnas`` (un
    diccionario por clave), ``conservar``, ``medidas``, ``direcciones``,
    ``cifras``, ``separador``, ``decimal``, ``hilos``, las resistencias y,
    para una tabla de lecturas de una roseta, ``roseta``, ``galgas`` (tres
    nombres), ``unidad_galgas``, ``lugar``, ``young`` y ``poisson``.
    Devuelve el resumen: ``filas``, ``filas_con_error``,
    ``filas_factor_menor_que_1`` (con resistencias),
    ``primeros_errores`` [(fila desde 0, motivo)], ``menores_factores``
    {criterio: (factor, fila, id) o None}.
    """
    argumentos = _argumentos(opciones)
    with open(entrada, "rb") as origen:
        resultado = _nucleo.analizar_tabla(argumentos, origen.fileno(), os.fspath(salida))
    if isinstance(resultado, tuple):
        _raise(resultado)
    return resultado
