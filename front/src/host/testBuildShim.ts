// A test build (VITE_KESTROVA_HOST_SHIM=true) installs the browser shim before any page code can
// reach the host, so the front end runs in a plain browser. In every other build the condition is
// a constant false and the shim is left out of the bundle entirely.
//
// core.ts imports this module, so the shim must not import core.ts (or anything that does) at run
// time: the dynamic import would wait for core.ts, which waits for this module.
if (import.meta.env.VITE_KESTROVA_HOST_SHIM === 'true') {
  await import('./shim/install')
}

export {}
