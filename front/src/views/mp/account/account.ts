// The official-account list and dialog. The secrets are typed into masked inputs and never listed.

import { AccountApi } from '@/api/mp/account'
import type { AccountVO } from '@/api/mp/account'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

/** The callback address WeChat is given; 服务端地址 stands for the server's address. */
export function accountCallbackUrl(appId: string): string {
  return `http://服务端地址/admin-api/mp/open/${appId}`
}

export const accountList: CrudListDescriptor<AccountVO> = {
  name: '公众号账号',
  api: AccountApi,
  permission: 'mp:account',
  filters: [{ field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' }],
  columns: [
    { field: 'name', label: '名称' },
    { field: 'account', label: '微信号', width: 180 },
    { field: 'appId', label: 'appId', width: 180 },
    { field: 'url', label: '服务器地址(URL)', width: 360, formatter: (row) => accountCallbackUrl(row.appId) },
    { field: 'qrCodeUrl', label: '二维码' },
    { field: 'remark', label: '备注' },
  ],
}

const PLATFORM_BASIC = '在微信公众平台（mp.weixin.qq.com）的菜单 [设置与开发 - 公众号设置 - 基本设置] 中能找到'

export const accountForm: CrudFormDescriptor<AccountVO> = {
  api: AccountApi,
  labelWidth: '120px',
  initial: () => ({ id: undefined, name: '', account: '', appId: '', appSecret: '', token: '', aesKey: '', remark: '' }),
  fields: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    {
      field: 'account', label: '微信号', kind: 'input', placeholder: '请输入微信号',
      tooltip: '在微信公众平台（mp.weixin.qq.com）的菜单 [设置与开发 - 公众号设置 - 账号详情] 中能找到「微信号」',
    },
    { field: 'appId', label: 'appId', kind: 'input', placeholder: '请输入公众号 appId', tooltip: `${PLATFORM_BASIC}「开发者ID(AppID)」` },
    { field: 'appSecret', label: 'appSecret', kind: 'password', placeholder: '请输入公众号 appSecret', tooltip: `${PLATFORM_BASIC}「开发者密码(AppSecret)」` },
    { field: 'token', label: 'token', kind: 'password', placeholder: '请输入公众号token' },
    { field: 'aesKey', label: '消息加解密密钥', kind: 'password', placeholder: '请输入消息加解密密钥' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
    account: [{ required: true, message: '公众号账号不能为空', trigger: 'blur' }],
    appId: [{ required: true, message: '公众号 appId 不能为空', trigger: 'blur' }],
    appSecret: [{ required: true, message: '公众号密钥不能为空', trigger: 'blur' }],
    token: [{ required: true, message: '公众号 token 不能为空', trigger: 'blur' }],
  },
}
