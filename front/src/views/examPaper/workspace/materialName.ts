import { checkPathPart } from './pathParts'

/** The URL's path without query or fragment. */
function urlPath(url: string): string {
  return url.split(/[?#]/)[0] ?? ''
}

/** The text after the last dot of the URL's last segment, or "" when it has none. */
export function urlExtension(url: string): string {
  const path = urlPath(url)
  const segment = path.slice(path.lastIndexOf('/') + 1)
  const dot = segment.lastIndexOf('.')
  return dot < 0 ? '' : segment.slice(dot + 1)
}

function lastSegment(url: string): string {
  const path = urlPath(url)
  const segment = path.slice(path.lastIndexOf('/') + 1)
  try {
    return decodeURIComponent(segment)
  } catch {
    return segment
  }
}

/**
 * The name a material has in its question folder: the given file name with the URL's extension,
 * or, without a file name, the URL's whole last segment. The download and the opener both use
 * it, so the file opened is the file the agent saved.
 */
export function materialLocalName(url: string, fileName?: string | null): string {
  if (fileName !== undefined && fileName !== null && fileName !== '') {
    const extension = urlExtension(url)
    return checkPathPart(extension === '' ? fileName : `${fileName}.${extension}`, '文件名')
  }
  return checkPathPart(lastSegment(url), '文件名')
}
