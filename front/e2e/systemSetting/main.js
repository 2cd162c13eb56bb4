// The settings window alone, with the host shim as its host, for the browser tests.
import { createPinia } from 'pinia'
import { createApp } from 'vue'

import { installHostShim } from '@/host/shim'
import SettingsWindow from '@/views/WindowsSystemSetting/index.vue'

installHostShim({ label: 'systemSetting' })
createApp(SettingsWindow).use(createPinia()).mount('#app')
