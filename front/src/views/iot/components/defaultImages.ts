// The pictures shown when a product or device has none of its own.

import deviceImage from './images/device.svg'
import productIcon from './images/product.svg'

export const DEFAULT_PRODUCT_ICON = productIcon
export const DEFAULT_DEVICE_PICTURE = deviceImage
