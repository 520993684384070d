// Work that need not delay what a keystroke shows runs once the page is
// idle; where the browser cannot say when that is, shortly after.
export const whenIdle = globalThis.requestIdleCallback ?? ((task) => setTimeout(task, 50));
