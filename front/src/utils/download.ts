// Saves files the console receives or draws: exports (spreadsheets, documents, archives, texts)
// and pictures.

function saveBlob(data: Blob, fileName: string, mimeType: string): void {
  const blob = new Blob([data], { type: mimeType })
  const address = URL.createObjectURL(blob)
  const link = document.createElement('a')
  link.href = address
  link.download = fileName
  link.style.display = 'none'
  document.body.appendChild(link)
  link.click()
  link.remove()
  // The browser has taken the file once the click has run; the address is no longer needed.
  setTimeout(() => URL.revokeObjectURL(address))
}

export interface ImageDownload {
  url: string
  canvasWidth?: number
  canvasHeight?: number
  /** Draw the picture at its own size (true) or stretched over the canvas (false). */
  drawWithImageSize?: boolean
}

function loadImage(url: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const image = new Image()
    image.crossOrigin = 'anonymous'
    image.onload = () => resolve(image)
    image.onerror = () => reject(new Error(`The picture ${url} could not be loaded`))
    image.src = url
  })
}

function canvasBlob(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('The picture could not be encoded'))), 'image/png')
  })
}

const download = {
  excel: (data: Blob, fileName: string) => saveBlob(data, fileName, 'application/vnd.ms-excel'),
  word: (data: Blob, fileName: string) => saveBlob(data, fileName, 'application/msword'),
  zip: (data: Blob, fileName: string) => saveBlob(data, fileName, 'application/zip'),
  html: (data: Blob, fileName: string) => saveBlob(data, fileName, 'text/html'),
  markdown: (data: Blob, fileName: string) => saveBlob(data, fileName, 'text/markdown'),
  json: (data: Blob, fileName: string) => saveBlob(data, fileName, 'application/json'),
  /** Any file fetched as it is, saved with its own content type. */
  file: (data: Blob, fileName: string) => saveBlob(data, fileName, data.type || 'application/octet-stream'),

  /** Draws the picture on a canvas (its own size unless given) and saves it as "image.png". */
  image: async ({ url, canvasWidth, canvasHeight, drawWithImageSize = true }: ImageDownload): Promise<void> => {
    const image = await loadImage(url)
    const canvas = document.createElement('canvas')
    canvas.width = canvasWidth ?? image.width
    canvas.height = canvasHeight ?? image.height
    const context = canvas.getContext('2d')
    if (!context) throw new Error('The browser offers no 2D canvas')
    if (drawWithImageSize) context.drawImage(image, 0, 0, image.width, image.height)
    else context.drawImage(image, 0, 0, canvas.width, canvas.height)
    saveBlob(await canvasBlob(canvas), 'image.png', 'image/png')
  },

  /** A file named `name` + "." + the MIME subtype, from a Base64 data address. */
  base64ToFile: (dataAddress: string, name: string): File => {
    const match = /^data:([^;,]+);base64,(.*)$/s.exec(dataAddress)
    if (!match) throw new Error('Not a Base64 data address')
    const mimeType = match[1] as string
    const bytes = Uint8Array.from(atob(match[2] as string), (character) => character.charCodeAt(0))
    const subtype = mimeType.split('/')[1] ?? ''
    return new File([bytes], `${name}.${subtype}`, { type: mimeType })
  },
}

export default download
