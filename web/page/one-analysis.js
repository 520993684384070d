// One analysis of a data file's text, the same on the page and in its
// worker: the engine's result, or the error that stopped it.
import {encodeWindows1252} from './windows1252.js';

export function analysisOf(engine, {text, fileName, strengths}) {
  try {
    return {result: engine.analyse(encodeWindows1252(text), {fileName, strengths})};
  } catch (error) {
    return {error: String(error)};
  }
}
