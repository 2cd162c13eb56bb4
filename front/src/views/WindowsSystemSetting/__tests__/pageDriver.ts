// Operating the settings pages' controls the way a student does, in jsdom.
import type { VueWrapper } from '@vue/test-utils'
import { flushPromises, mount } from '@vue/test-utils'
import { ElSlider } from 'element-plus'
import { createPinia, setActivePinia } from 'pinia'
import type { Component } from 'vue'

import { useSettingsStore } from '@/store/modules/settings'

import WinSelect from '../components/WinSelect.vue'

export type PageAction =
  | { kind: 'toggle'; test: string }
  | { kind: 'check'; test: string; value: boolean }
  | { kind: 'select'; test: string; value: string | number }
  | { kind: 'slide'; value: number }
  | { kind: 'click'; test: string }

export function mountPage(page: Component): VueWrapper {
  setActivePinia(createPinia())
  return mount(page, { attachTo: document.body })
}

export async function act(wrapper: VueWrapper, action: PageAction): Promise<void> {
  switch (action.kind) {
    case 'toggle': {
      const host = wrapper.get(`[data-test="${action.test}"]`)
      const target = host.classes('el-switch') ? host : host.get('.el-switch')
      await target.trigger('click')
      break
    }
    case 'check':
      await wrapper.get(`[data-test="${action.test}"] input`).setValue(action.value)
      break
    case 'select': {
      const select = wrapper
        .findAllComponents(WinSelect)
        .find((candidate) => candidate.attributes('data-test') === action.test)
      if (select === undefined) throw new Error(`no select ${action.test}`)
      select.vm.$emit('update:modelValue', action.value)
      break
    }
    case 'slide':
      wrapper.getComponent(ElSlider).vm.$emit('update:modelValue', action.value)
      break
    case 'click':
      await wrapper.get(`[data-test="${action.test}"]`).trigger('click')
      break
  }
  await flushPromises()
}

export function recordedList(): { contentIn: string; content: string; scoreRate: string }[] {
  return useSettingsStore().settingsFormList.map((record) => ({ ...record }))
}
