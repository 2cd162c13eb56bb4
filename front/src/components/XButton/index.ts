import XButton from './XButton.vue'
import XTextButton from './XTextButton.vue'

export { XButton, XTextButton }
