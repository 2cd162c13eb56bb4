// A test page that mounts the simple designer and viewer against the exam room, with the client
// core's language files, stores and HTTP client (no menu reaches it).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupStore, store } from '@/store'
import { useDictStoreWithOut } from '@/store/modules/dict'
import '@/styles/index.css'

import SimpleDesignerBench from './SimpleDesignerBench.vue'

const app = createApp(SimpleDesignerBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
await useDictStoreWithOut().setDictMap()
app.mount('#app')
