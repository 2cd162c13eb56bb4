import { bootApp, prepareBoot } from './boot'
import './styles/index.css'

prepareBoot()

bootApp().catch((error: unknown) => {
  console.error('[boot] the front end failed to start:', error)
})
