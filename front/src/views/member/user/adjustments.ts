// The level, points and balance dialogs of a member: each reads the member (and its wallet) when it
// opens and sends one change; "确 定" stays disabled while the change is on its way.

import { getWallet } from '@/api/pay/wallet/balance'
import { getUser, updateUserLevel, updateUserPoint } from '@/api/member/user'
import { updateWalletBalance } from '@/api/member/user/wallet'
import type { CrudFormDescriptor, FormApi } from '@/components/CrudList/types'
import { useMessage } from '@/hooks/web/useMessage'
import { fenToYuan } from '@/utils'

import { checkBalanceChange, checkPointChange, DIRECTIONS } from './adjustment'
import type { Checked, Direction } from './adjustment'

export interface LevelForm {
  id: number
  nickname: string
  levelId?: number | null
  reason: string
}

export interface PointForm {
  id: number
  nickname: string
  point: number
  changeType: Direction
  changePoint?: number
}

export interface BalanceForm {
  id: number
  nickname: string
  /** Current balance in yuan. */
  balance: number
  changeType: Direction
  /** Change in yuan. */
  changeBalance?: number
}

/** These dialogs only change an existing member. */
function noCreate(): Promise<never> {
  return Promise.reject(new Error('会员由商城注册，这里只能修改'))
}

/** Sends the checked change, or shows the refusal and keeps the dialog open. */
async function sendChecked(checked: Checked, send: (change: number) => Promise<unknown>): Promise<boolean> {
  if ('error' in checked) {
    useMessage().error(checked.error)
    throw new Error(checked.error)
  }
  await send(checked.change)
  return true
}

const disabledText = (field: string, label: string) => ({ field, label, kind: 'input' as const, props: { disabled: true } })

const levelApi: FormApi<LevelForm> = {
  get: async (id) => ({ ...(await getUser(Number(id))), reason: '' }),
  create: noCreate,
  update: (data) => updateUserLevel(data),
}

export const levelForm: CrudFormDescriptor<LevelForm> = {
  api: levelApi,
  labelWidth: '100px',
  titles: { update: '修改用户等级' },
  initial: () => ({ id: 0, nickname: '', levelId: undefined, reason: '' }),
  fields: [
    disabledText('id', '用户编号'),
    disabledText('nickname', '用户昵称'),
    { field: 'levelId', label: '用户等级', kind: 'input' },
    { field: 'reason', label: '修改原因', kind: 'textarea', placeholder: '请输入修改原因' },
  ],
  rules: { reason: [{ required: true, message: '修改原因不能为空', trigger: 'blur' }] },
}

const pointApi: FormApi<PointForm> = {
  get: async (id) => {
    const user = await getUser(Number(id))
    return { id: user.id, nickname: user.nickname, point: user.point ?? 0, changeType: 1, changePoint: 0 }
  },
  create: noCreate,
  update: (data) =>
    sendChecked(checkPointChange(data.point, data.changePoint, data.changeType), (point) => updateUserPoint({ id: data.id, point })),
}

export const pointForm: CrudFormDescriptor<PointForm> = {
  api: pointApi,
  width: 600,
  labelWidth: '100px',
  titles: { update: '修改用户积分' },
  initial: () => ({ id: 0, nickname: '', point: 0, changeType: 1, changePoint: 0 }),
  fields: [
    disabledText('id', '用户编号'),
    disabledText('nickname', '用户昵称'),
    disabledText('point', '变动前积分'),
    { field: 'changeType', label: '变动类型', kind: 'radio', options: DIRECTIONS },
    { field: 'changePoint', label: '变动积分', kind: 'number', props: { min: 0, precision: 0 } },
    { field: 'pointAfter', label: '变动后积分', kind: 'input' },
  ],
  rules: { changePoint: [{ required: true, message: '变动积分不能为空', trigger: 'blur' }] },
}

const balanceApi: FormApi<BalanceForm> = {
  get: async (id) => {
    const user = await getUser(Number(id))
    const wallet = await getWallet({ userId: user.id })
    return { id: user.id, nickname: user.nickname, balance: Number(fenToYuan(wallet?.balance ?? 0)), changeType: 1, changeBalance: 0 }
  },
  create: noCreate,
  update: (data) =>
    sendChecked(checkBalanceChange(data.balance, data.changeBalance, data.changeType), (balance) =>
      updateWalletBalance({ userId: data.id, balance }),
    ),
}

export const balanceForm: CrudFormDescriptor<BalanceForm> = {
  api: balanceApi,
  width: 600,
  labelWidth: '130px',
  titles: { update: '修改用户余额' },
  initial: () => ({ id: 0, nickname: '', balance: 0, changeType: 1, changeBalance: 0 }),
  fields: [
    disabledText('id', '用户编号'),
    disabledText('nickname', '用户昵称'),
    disabledText('balance', '变动前余额(元)'),
    { field: 'changeType', label: '变动类型', kind: 'radio', options: DIRECTIONS },
    { field: 'changeBalance', label: '变动余额(元)', kind: 'number', props: { min: 0, precision: 2, step: 0.1 } },
    { field: 'balanceAfter', label: '变动后余额(元)', kind: 'input' },
  ],
  rules: { changeBalance: [{ required: true, message: '变动余额不能为空', trigger: 'blur' }] },
}

