// How every benchmark reads a page's first contentful paint: the body of an async function run
// in the page (by the paint probe in WebKitGTK programs, over CDP in chromium). It resolves,
// once the paint entry exists, with [wall-clock milliseconds, milliseconds since the page's
// navigation began]; the first is compared with the time the process was started.
export const FIRST_CONTENTFUL_PAINT_BODY = `
return await new Promise((resolve) => {
  const settle = () => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0];
    if (entry) resolve([performance.timeOrigin + entry.startTime, entry.startTime]);
    return entry !== undefined;
  };
  if (settle()) return;
  const observer = new PerformanceObserver(() => { if (settle()) observer.disconnect(); });
  observer.observe({ type: 'paint', buffered: true });
});`;
