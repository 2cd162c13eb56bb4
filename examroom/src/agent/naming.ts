/**
 * Name under which a downloaded file is saved: the given file name, a dot and the URL's extension
 * (the text after the URL's last dot, when that dot lies in its last segment); without a file
 * name, the URL's last path segment. "a.b.docx" with the file name 素材 is saved as 素材.docx.
 */
export function localFileName(url: string, fileName: string): string {
  if (fileName !== '') {
    const ext = urlExtension(url);
    return ext === '' ? fileName : `${fileName}.${ext}`;
  }
  return lastSegment(url);
}

export function urlExtension(url: string): string {
  const dot = url.lastIndexOf('.');
  if (dot < 0 || dot < url.lastIndexOf('/')) return '';
  return url.slice(dot + 1);
}

export function lastSegment(url: string): string {
  const pathOnly = url.split(/[?#]/)[0] ?? '';
  const segment = pathOnly.slice(pathOnly.lastIndexOf('/') + 1);
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

/** A file name that stays inside its folder. */
export function isSafeFileName(name: string): boolean {
  return name !== '' && name !== '.' && name !== '..' && !/[\\/:*?"<>|\u0000-\u001f]/.test(name);
}
