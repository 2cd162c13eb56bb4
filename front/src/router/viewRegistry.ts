import type { RouteComponent } from 'vue-router'

export type LazyView = () => Promise<RouteComponent>

type ViewModules = Record<string, () => Promise<unknown>>

/** The page shown where a route names a page that does not exist (yet). */
export const FALLBACK_VIEW_PATH = '../views/Error/404.vue'

function byCodePoint(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0
}

/**
 * Every page component under src/views, keyed "../views/<path>.vue" in code-point order of the
 * paths, each loaded only on first use so a window fetches just the pages it shows.
 */
export function buildViewRegistry(modules: ViewModules): ReadonlyMap<string, LazyView> {
  const entries = Object.keys(modules)
    .sort(byCodePoint)
    .map((path) => [path, modules[path] as LazyView] as const)
  return new Map(entries)
}

/**
 * The exam client's pages: every window of the client starts with these. The console's pages
 * (consoleViews.ts) are a registry of their own, fetched when a console route is first shown, so
 * that the client's entry script carries neither their loaders nor their preload lists. The two
 * folder lists must stay complementary (a unit test checks it).
 */
export const viewRegistry = buildViewRegistry(
  import.meta.glob([
    '../views/Email/**/*.vue',
    '../views/Error/**/*.vue',
    '../views/Login/**/*.vue',
    '../views/Redirect/**/*.vue',
    '../views/Setting/**/*.vue',
    '../views/WindowsSystemSetting/**/*.vue',
    '../views/dialog/**/*.vue',
    '../views/examPaper/**/*.vue',
    '../views/index/**/*.vue',
    '../views/paperPractice/**/*.vue',
    '../views/pictureDialog/**/*.vue',
    '../views/selfTraining/**/*.vue',
    '../views/sprintTraining/**/*.vue',
    '../views/wrongBook/**/*.vue',
  ]),
)

type RegistryLoader = () => Promise<ReadonlyMap<string, LazyView>>

/** The console's pages, fetched once on first use. */
export const loadConsoleViews: RegistryLoader = () => import('./consoleViews').then((module) => module.consoleViews)

/**
 * A page that is not among the client's: looked up with `find` in the console's registry when the
 * route is first shown; the not-found page when it is not there either.
 */
export function deferredView(
  find: (registry: ReadonlyMap<string, LazyView>) => LazyView | undefined,
  consoleViews: RegistryLoader = loadConsoleViews,
  notFound: () => LazyView = fallbackView,
): LazyView {
  return async () => {
    const load = find(await consoleViews()) ?? notFound()
    return load()
  }
}

/** The first page whose path contains `text`, or undefined. */
export function findView(
  text: string,
  registry: ReadonlyMap<string, LazyView> = viewRegistry,
): LazyView | undefined {
  if (!text) return undefined
  for (const [path, load] of registry) {
    if (path.includes(text)) return load
  }
  return undefined
}

/** The not-found page, loaded lazily like every other page. */
export function fallbackView(registry: ReadonlyMap<string, LazyView> = viewRegistry): LazyView {
  const load = registry.get(FALLBACK_VIEW_PATH)
  if (!load) throw new Error(`The not-found page ${FALLBACK_VIEW_PATH} is missing from src/views`)
  return load
}

/**
 * The page at `path` below src/views (e.g. "Error/403.vue"); a page that does not exist yet shows
 * the not-found page instead of breaking the route.
 */
export function viewAt(path: string, registry: ReadonlyMap<string, LazyView> = viewRegistry): LazyView {
  const key = `../views/${path}`
  const found = registry.get(key)
  if (found) return found
  return registry === viewRegistry ? deferredView((console) => console.get(key)) : fallbackView(registry)
}
