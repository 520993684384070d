// The last problem, its name and the material's strengths, kept across
// reloads in the browser's local storage (`yield`: an older page's yield
// strength, read when no strengths were kept).
export const storageKeys = {
  text: 'tensor3d.datos', name: 'tensor3d.nombre', strengths: 'tensor3d.resistencias', yield: 'tensor3d.fluencia',
};

export function remembered(key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

// Keeps `value` under `key`; false when the storage is full, after dropping
// the older value, which a reload must not bring back as if it were this one.
// A browser that keeps nothing for local files still computes: nothing to
// say then.
export function remember(key, value) {
  try {
    localStorage.setItem(key, value);
    return true;
  } catch (error) {
    if (error?.name !== 'QuotaExceededError') return true;
    try {
      localStorage.removeItem(key);
    } catch {
      // Nothing kept, nothing to drop.
    }
    return false;
  }
}
