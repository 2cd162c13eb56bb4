// The social sign-in applications. The secret is listed nowhere and typed into a masked input.

import { SocialClientApi } from '@/api/system/social/client'
import type { SocialClientVO } from '@/api/system/social/client'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus, SocialPlatform } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const socialClientList: CrudListDescriptor<SocialClientVO> = {
  name: '社交客户端',
  api: SocialClientApi,
  permission: 'system:social-client',
  filters: [
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'socialType', label: '社交平台', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SOCIAL_TYPE, placeholder: '请选择社交平台' },
    { field: 'userType', label: '用户类型', kind: 'dictSelect', dictType: DICT_TYPE.USER_TYPE, placeholder: '请选择用户类型' },
    { field: 'clientId', label: '客户端编号', kind: 'input', placeholder: '请输入客户端编号' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '应用名', tooltip: true },
    { field: 'socialType', label: '社交平台', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SOCIAL_TYPE },
    { field: 'userType', label: '用户类型', kind: 'dict', dictType: DICT_TYPE.USER_TYPE },
    { field: 'clientId', label: '客户端编号', width: '180px', tooltip: true },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date', width: '180px' },
  ],
}

/** The agent id belongs to WeCom applications only. */
export const showsAgentId = (socialType: unknown) => Number(socialType) === SocialPlatform.WECHAT_ENTERPRISE.type

export const socialClientForm: CrudFormDescriptor<SocialClientVO> = {
  api: SocialClientApi,
  labelWidth: '120px',
  initial: () => ({ id: undefined, name: '', socialType: undefined, userType: undefined, clientId: '', clientSecret: '', agentId: '', status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '应用名', kind: 'input', placeholder: '请输入应用名' },
    { field: 'socialType', label: '社交平台', kind: 'dictRadio', dictType: DICT_TYPE.SYSTEM_SOCIAL_TYPE },
    { field: 'userType', label: '用户类型', kind: 'dictRadio', dictType: DICT_TYPE.USER_TYPE },
    { field: 'clientId', label: '客户端编号', kind: 'input', placeholder: '请输入客户端编号,对应各平台的appKey' },
    {
      field: 'clientSecret', label: '客户端密钥', kind: 'password', placeholder: '请输入客户端密钥,对应各平台的appSecret',
      props: { showPassword: false, autocomplete: 'new-password' },
    },
    { field: 'agentId', label: 'agentId', kind: 'input', placeholder: '授权方的网页应用 ID，有则填' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '应用名不能为空', trigger: 'blur' }],
    socialType: [{ required: true, message: '社交平台不能为空', trigger: 'blur' }],
    userType: [{ required: true, message: '用户类型不能为空', trigger: 'blur' }],
    clientId: [{ required: true, message: '客户端编号不能为空', trigger: 'blur' }],
    clientSecret: [{ required: true, message: '客户端密钥不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}
