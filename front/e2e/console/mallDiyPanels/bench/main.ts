// A test page that mounts one property panel of the storefront designer against the exam room,
// with the client core's language files, stores, dictionaries and HTTP client (no menu reaches it).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupStore, store } from '@/store'
import { useDictStoreWithOut } from '@/store/modules/dict'
import '@/styles/index.css'

import PanelsBench from './PanelsBench.vue'

const app = createApp(PanelsBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
await useDictStoreWithOut().setDictMap()
app.mount('#app')
