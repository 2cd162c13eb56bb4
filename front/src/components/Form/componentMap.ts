// The widget of each component name. Element Plus widgets are imported here; the console's own
// input widgets load on first use from their folders.

import {
  ElAutocomplete,
  ElCascader,
  ElCheckboxGroup,
  ElColorPicker,
  ElDatePicker,
  ElInput,
  ElInputNumber,
  ElRadioGroup,
  ElRate,
  ElSelect,
  ElSelectV2,
  ElSlider,
  ElSwitch,
  ElTimePicker,
  ElTimeSelect,
  ElTransfer,
  ElTreeSelect,
} from 'element-plus'
import 'element-plus/es/components/autocomplete/style/css'
import 'element-plus/es/components/cascader/style/css'
import 'element-plus/es/components/checkbox/style/css'
import 'element-plus/es/components/checkbox-button/style/css'
import 'element-plus/es/components/checkbox-group/style/css'
import 'element-plus/es/components/color-picker/style/css'
import 'element-plus/es/components/date-picker/style/css'
import 'element-plus/es/components/divider/style/css'
import 'element-plus/es/components/input/style/css'
import 'element-plus/es/components/input-number/style/css'
import 'element-plus/es/components/option/style/css'
import 'element-plus/es/components/option-group/style/css'
import 'element-plus/es/components/radio/style/css'
import 'element-plus/es/components/radio-button/style/css'
import 'element-plus/es/components/radio-group/style/css'
import 'element-plus/es/components/rate/style/css'
import 'element-plus/es/components/select/style/css'
import 'element-plus/es/components/select-v2/style/css'
import 'element-plus/es/components/slider/style/css'
import 'element-plus/es/components/switch/style/css'
import 'element-plus/es/components/time-picker/style/css'
import 'element-plus/es/components/time-select/style/css'
import 'element-plus/es/components/transfer/style/css'
import 'element-plus/es/components/tree-select/style/css'
import type { Component } from 'vue'
import { defineAsyncComponent } from 'vue'

import type { ComponentName } from './types'

type WidgetModule = Record<string, unknown>

const widgetModules = import.meta.glob<WidgetModule>('../*/index.ts')

/** A console widget exported as `name` by the index of `folder`, loaded when first shown. */
function consoleWidget(folder: string, name: string): Component {
  return defineAsyncComponent(async () => {
    const load = widgetModules[`../${folder}/index.ts`]
    if (!load) throw new Error(`The form widget ${name} is not part of this build (components/${folder})`)
    const widget = (await load())[name]
    if (!widget) throw new Error(`components/${folder} does not export ${name}`)
    return widget as Component
  })
}

/** Widgets by name; radio and checkbox names render a group holding one choice per option. */
export const componentMap: Record<Exclude<ComponentName, 'Divider'>, Component> = {
  Radio: ElRadioGroup,
  RadioButton: ElRadioGroup,
  Checkbox: ElCheckboxGroup,
  CheckboxButton: ElCheckboxGroup,
  Input: ElInput,
  Autocomplete: ElAutocomplete,
  InputNumber: ElInputNumber,
  Select: ElSelect,
  SelectV2: ElSelectV2,
  Cascader: ElCascader,
  Switch: ElSwitch,
  Slider: ElSlider,
  TimePicker: ElTimePicker,
  DatePicker: ElDatePicker,
  Rate: ElRate,
  ColorPicker: ElColorPicker,
  Transfer: ElTransfer,
  TimeSelect: ElTimeSelect,
  TreeSelect: ElTreeSelect,
  InputPassword: consoleWidget('InputPassword', 'InputPassword'),
  Editor: consoleWidget('Editor', 'Editor'),
  UploadImg: consoleWidget('UploadFile', 'UploadImg'),
  UploadImgs: consoleWidget('UploadFile', 'UploadImgs'),
  UploadFile: consoleWidget('UploadFile', 'UploadFile'),
}
