import { crudApi } from '@/api/crud'
import type { CrudApi } from '@/api/crud'
import { fenToYuan, yuanToFen } from '@/utils'

/** A recharge package; the two amounts are fen on the wire. */
export interface WalletRechargePackageVO {
  id?: number
  name: string
  payPrice?: number
  bonusPrice?: number
  status: number
  createTime?: number
}

export const WalletRechargePackageApi = crudApi<WalletRechargePackageVO>('/pay/wallet-recharge-package')

/** The amounts of a package in yuan (the form's unit), or in fen (the wire's). */
function converted(record: WalletRechargePackageVO, convert: (value: number) => number): WalletRechargePackageVO {
  return {
    ...record,
    payPrice: record.payPrice === undefined || record.payPrice === null ? undefined : convert(record.payPrice),
    bonusPrice: record.bonusPrice === undefined || record.bonusPrice === null ? undefined : convert(record.bonusPrice),
  }
}

const toYuan = (fen: number): number => Number(fenToYuan(fen))

/** The calls of the package form: it reads and types yuan, the server keeps fen. */
export const WalletRechargePackageFormApi: Pick<CrudApi<unknown, WalletRechargePackageVO>, 'get' | 'create' | 'update'> = {
  get: async (id) => converted(await WalletRechargePackageApi.get(id), toYuan),
  create: (data) => WalletRechargePackageApi.create(converted(data, yuanToFen)),
  update: (data) => WalletRechargePackageApi.update(converted(data, yuanToFen)),
}
