// The file storage list and its form; the form's settings follow the chosen storage.

import type { FormItemRule } from 'element-plus'

import { FileConfigApi } from '@/api/infra/fileConfig'
import type { FileConfigVO } from '@/api/infra/fileConfig'
import type { CrudFormDescriptor, CrudListDescriptor, FieldSpec, FormApi } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { domainRequired, storageFields, toFormData, toRecord } from './storageFields'
import type { FileConfigFormData, StorageField } from './storageFields'

export const fileConfigList: CrudListDescriptor<FileConfigVO> = {
  name: '文件配置',
  api: FileConfigApi,
  permission: 'infra:file-config',
  filters: [
    { field: 'name', label: '配置名', kind: 'input', placeholder: '请输入配置名' },
    { field: 'storage', label: '存储器', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_FILE_STORAGE, placeholder: '请选择存储器' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '配置名' },
    { field: 'storage', label: '存储器', kind: 'dict', dictType: DICT_TYPE.INFRA_FILE_STORAGE },
    { field: 'remark', label: '备注' },
    { field: 'master', label: '主配置', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actionsWidth: '240px',
}

/** The form reads and saves the nested settings through its flat record. */
const formApi: FormApi<FileConfigFormData> = {
  get: async (id) => toFormData(await FileConfigApi.get(id)),
  create: (data) => FileConfigApi.create(toRecord(data)),
  update: (data) => FileConfigApi.update(toRecord(data)),
}

const usedBy = (field: StorageField) => (form: Record<string, unknown>) => storageFields(form.storage as number | undefined).includes(field)

const setting = (field: StorageField, label: string, kind: FieldSpec['kind'] = 'input', extra: Partial<FieldSpec> = {}): FieldSpec => ({
  field,
  label,
  kind,
  placeholder: `请输入${label}`,
  shownWhen: usedBy(field),
  ...extra,
})

const required = (message: string): FormItemRule[] => [{ required: true, message, trigger: 'blur' }]

/** The storage form; `storageOf` reads the storage of the record being edited (the domain rule needs it). */
export function fileConfigForm(storageOf: () => number | undefined): CrudFormDescriptor<FileConfigFormData> {
  return {
    api: formApi,
    width: '600',
    labelWidth: '120px',
    initial: () => ({ id: undefined, name: '', storage: undefined, remark: '' }),
    fields: [
      { field: 'name', label: '配置名', kind: 'input', placeholder: '请输入配置名' },
      { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
      { field: 'storage', label: '存储器', kind: 'dictSelect', dictType: DICT_TYPE.INFRA_FILE_STORAGE, placeholder: '请选择存储器', fixedOnUpdate: true },
      setting('basePath', '基础路径'),
      setting('host', '主机地址'),
      setting('port', '主机端口', 'number', { props: { min: 0 } }),
      setting('username', '用户名'),
      setting('password', '密码', 'password'),
      setting('mode', '连接模式', 'radio', { options: [{ label: '主动模式', value: 'Active' }, { label: '被动模式', value: 'Passive' }] }),
      setting('endpoint', '节点地址'),
      setting('bucket', '存储 bucket'),
      setting('accessKey', 'accessKey'),
      setting('accessSecret', 'accessSecret', 'password'),
      setting('domain', '自定义域名'),
    ],
    rules: {
      name: required('配置名不能为空'),
      storage: [{ required: true, message: '存储器不能为空', trigger: 'change' }],
      basePath: required('基础路径不能为空'),
      host: required('主机地址不能为空'),
      port: required('主机端口不能为空'),
      username: required('用户名不能为空'),
      password: required('密码不能为空'),
      mode: [{ required: true, message: '连接模式不能为空', trigger: 'change' }],
      endpoint: required('节点地址不能为空'),
      bucket: required('存储 bucket 不能为空'),
      accessKey: required('accessKey 不能为空'),
      accessSecret: required('accessSecret 不能为空'),
      domain: [
        {
          trigger: 'blur',
          validator: (_rule, value, callback) => {
            const empty = value === undefined || value === null || String(value).trim() === ''
            callback(empty && domainRequired(storageOf()) ? new Error('自定义域名不能为空') : undefined)
          },
        },
      ],
    },
  }
}
