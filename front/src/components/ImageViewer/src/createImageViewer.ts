import { createApp, h } from 'vue'

import ImageViewer from './ImageViewer.vue'

export interface ImageViewerOptions {
  urlList: string[]
  zIndex?: number
  initialIndex?: number
  infinite?: boolean
  hideOnClickModal?: boolean
}

/**
 * Shows the picture viewer over the whole page for a list of addresses; closing it removes it
 * from the page again.
 */
export function createImageViewer(options: ImageViewerOptions): void {
  const holder = document.createElement('div')
  document.body.appendChild(holder)
  const viewer = createApp({
    render: () =>
      h(ImageViewer, {
        ...options,
        show: true,
        teleported: false,
        onClose: () => {
          viewer.unmount()
          holder.remove()
        },
      }),
  })
  viewer.mount(holder)
}
