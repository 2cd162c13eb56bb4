// How every benchmark reads the moment the sign-in form takes typing: the body of an async
// function run in the page (by the paint probe in WebKitGTK programs, over CDP in chromium). The
// sign-in page sets this performance mark once its form is mounted (front/src/views/Login/
// interactiveMark.ts holds the same name). Resolves, once the mark exists, with [wall-clock
// milliseconds, milliseconds since the page's navigation began].
export const SIGN_IN_INTERACTIVE_MARK = 'kestrova:sign-in-interactive';

export const SIGN_IN_INTERACTIVE_BODY = `
return await new Promise((resolve) => {
  const settle = () => {
    const entry = performance.getEntriesByName('${SIGN_IN_INTERACTIVE_MARK}', 'mark')[0];
    if (entry) resolve([performance.timeOrigin + entry.startTime, entry.startTime]);
    return entry !== undefined;
  };
  if (settle()) return;
  const observer = new PerformanceObserver(() => { if (settle()) observer.disconnect(); });
  observer.observe({ type: 'mark', buffered: true });
});`;
