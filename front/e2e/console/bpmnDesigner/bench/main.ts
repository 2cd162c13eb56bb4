// A test page that mounts the BPMN modeller, its panel and the viewer against the exam room, with the client
// core's language files, stores and HTTP client (no menu reaches it).
import { createApp } from 'vue'

import { setupElementPlus } from '@/boot/elementPlus'
import { setupI18n } from '@/locales/setupI18n'
import { setupStore, store } from '@/store'
import { useDictStoreWithOut } from '@/store/modules/dict'
import '@/styles/index.css'

import BpmnDesignerBench from './BpmnDesignerBench.vue'

const app = createApp(BpmnDesignerBench)
await setupI18n(app, store)
setupStore(app)
setupElementPlus(app)
await useDictStoreWithOut().setDictMap()
app.mount('#app')
