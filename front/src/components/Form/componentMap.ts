// The widget of each component name. Element Plus widgets are imported here; the console's own
// input widgets load on first use.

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

/** A console widget, loaded when a form first shows it (the editor and uploads are heavy). */
function lazyWidget(load: () => Promise<Component>): Component {
  return defineAsyncComponent(load)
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
  InputPassword: lazyWidget(() => import('@/components/InputPassword').then((module) => module.InputPassword)),
  Editor: lazyWidget(() => import('@/components/Editor').then((module) => module.Editor)),
  UploadImg: lazyWidget(() => import('@/components/UploadFile').then((module) => module.UploadImg)),
  UploadImgs: lazyWidget(() => import('@/components/UploadFile').then((module) => module.UploadImgs)),
  UploadFile: lazyWidget(() => import('@/components/UploadFile').then((module) => module.UploadFile)),
}
