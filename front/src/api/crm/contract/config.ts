// The contract settings: how many days before its end a contract is reminded of.

import { request } from '@/config/axios'

export interface ContractConfigVO {
  notifyEnabled?: boolean
  notifyDays?: number
}

/** The saved settings, or null before anyone saved them. */
export const getContractConfig = () => request.get<ContractConfigVO | null>({ url: '/crm/contract-config/get' })

export const saveContractConfig = (data: ContractConfigVO) => request.put<boolean>({ url: '/crm/contract-config/save', data })
