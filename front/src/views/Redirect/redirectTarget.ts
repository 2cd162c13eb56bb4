import type { LocationQuery, RouteLocationRaw, RouteParamsGeneric } from 'vue-router'

/**
 * Where the redirect page sends the window: the route named `path` (type "name", keeping the
 * query and the other parameters) or the address "/" + path (type "path", keeping the query).
 */
export function redirectTarget(params: RouteParamsGeneric, query: LocationQuery): RouteLocationRaw {
  const { path, _redirect_type: type = 'path', ...rest } = params
  const target = Array.isArray(path) ? path.join('/') : (path ?? '')
  if (type === 'name') return { name: target, query, params: rest }
  return { path: `/${target}`, query }
}
