// The device dialog's rules, free of Vue so that they can be tested as tables.

import type { FormRules } from 'element-plus'

const DEVICE_NAME = /^[a-zA-Z0-9_.\-:@]{4,32}$/
const DEVICE_KEY = /^[a-zA-Z0-9]+$/
const SERIAL_NUMBER = /^[a-zA-Z0-9_-]+$/
// CJK ideographs U+4E00–U+9FA5 and Japanese kana U+3040–U+30FF count twice.
const WIDE = /[\u4e00-\u9fa5\u3040-\u30ff]/
const NICKNAME_CHARS = /^[\u4e00-\u9fa5\u3040-\u30ffa-zA-Z0-9_]*$/

export const DEVICE_NAME_MESSAGE = '支持英文字母、数字、下划线（_）、中划线（-）、点号（.）、半角冒号（:）和特殊字符@，长度限制为 4~32 个字符'
export const NICKNAME_LENGTH_MESSAGE = '备注名称长度限制为 4~64 个字符，中文及日文算 2 个字符'
export const NICKNAME_CHARS_MESSAGE = '备注名称只能包含中文、英文字母、日文、数字和下划线（_）'

/** The length of a remark name with ideographs and kana counted twice. */
export function nicknameLength(text: string): number {
  return [...text].reduce((sum, ch) => sum + (WIDE.test(ch) ? 2 : 1), 0)
}

export function checkDeviceName(value: unknown): string | undefined {
  if (value === undefined || value === null || value === '') return 'DeviceName 不能为空'
  return DEVICE_NAME.test(String(value)) ? undefined : DEVICE_NAME_MESSAGE
}

/** A remark name is checked when present: an untouched one (absent) passes, an emptied one does not. */
export function checkNickname(value: unknown): string | undefined {
  if (value === undefined || value === null) return undefined
  const text = String(value)
  const length = nicknameLength(text)
  if (length < 4 || length > 64) return NICKNAME_LENGTH_MESSAGE
  return NICKNAME_CHARS.test(text) ? undefined : NICKNAME_CHARS_MESSAGE
}

export function checkDeviceKey(value: unknown): string | undefined {
  if (value === undefined || value === null || value === '') return 'DeviceKey 不能为空'
  return DEVICE_KEY.test(String(value)) ? undefined : 'DeviceKey 只能包含字母和数字'
}

export function checkSerialNumber(value: unknown): string | undefined {
  if (value === undefined || value === null || value === '') return undefined
  return SERIAL_NUMBER.test(String(value)) ? undefined : '序列号只能包含字母、数字、中划线和下划线'
}

const validator =
  (check: (value: unknown) => string | undefined) =>
  (_rule: unknown, value: unknown, callback: (error?: Error) => void): void => {
    const message = check(value)
    callback(message === undefined ? undefined : new Error(message))
  }

export const deviceRules: FormRules = {
  productId: [{ required: true, message: '产品不能为空', trigger: 'change' }],
  deviceKey: [
    { required: true, message: 'DeviceKey 不能为空', trigger: 'blur' },
    { validator: validator(checkDeviceKey), trigger: 'blur' },
  ],
  deviceName: [
    { required: true, message: 'DeviceName 不能为空', trigger: 'blur' },
    { validator: validator(checkDeviceName), trigger: 'blur' },
  ],
  nickname: [{ validator: validator(checkNickname), trigger: 'blur' }],
  serialNumber: [{ validator: validator(checkSerialNumber), trigger: 'blur' }],
}

/** The alert of an import: names created and updated, and names refused with their reasons. */
export function importSummaryLines(data: {
  createDeviceNames?: string[]
  updateDeviceNames?: string[]
  failureDeviceNames?: Record<string, string>
}): string[] {
  const created = data.createDeviceNames ?? []
  const updated = data.updateDeviceNames ?? []
  const failed = Object.entries(data.failureDeviceNames ?? {})
  return [
    `上传成功数量：${created.length};`,
    ...created.map((name) => `< ${name} >`),
    `更新成功数量：${updated.length};`,
    ...updated.map((name) => `< ${name} >`),
    `更新失败数量：${failed.length};`,
    ...failed.map(([name, reason]) => `< ${name}: ${reason} >`),
  ]
}
