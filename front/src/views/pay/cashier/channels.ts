// The channel tiles of the cashier and the texts that depend on the chosen channel.

import { PayChannelEnum } from '@/utils/constants'

export interface CashierChannel {
  name: string
  code: string
  icon: string
}

export interface CashierChannelGroup {
  title: string
  channels: CashierChannel[]
}

export const CASHIER_CHANNELS: CashierChannelGroup[] = [
  {
    title: '选择支付宝支付',
    channels: [
      { name: '支付宝 PC 网站支付', code: PayChannelEnum.ALIPAY_PC.code, icon: 'ep:monitor' },
      { name: '支付宝 Wap 网站支付', code: PayChannelEnum.ALIPAY_WAP.code, icon: 'ep:iphone' },
      { name: '支付宝 App 网站支付', code: PayChannelEnum.ALIPAY_APP.code, icon: 'ep:cellphone' },
      { name: '支付宝扫码支付', code: PayChannelEnum.ALIPAY_QR.code, icon: 'ep:full-screen' },
      { name: '支付宝条码支付', code: PayChannelEnum.ALIPAY_BAR.code, icon: 'ep:postcard' },
    ],
  },
  {
    title: '选择微信支付',
    channels: [
      { name: '微信公众号支付', code: PayChannelEnum.WX_PUB.code, icon: 'ep:chat-dot-round' },
      { name: '微信小程序支付', code: PayChannelEnum.WX_LITE.code, icon: 'ep:grid' },
      { name: '微信 App 支付', code: PayChannelEnum.WX_APP.code, icon: 'ep:cellphone' },
      { name: '微信扫码支付', code: PayChannelEnum.WX_NATIVE.code, icon: 'ep:full-screen' },
      { name: '微信条码支付', code: PayChannelEnum.WX_BAR.code, icon: 'ep:postcard' },
    ],
  },
  {
    title: '选择其它支付',
    channels: [{ name: '模拟支付', code: PayChannelEnum.MOCK.code, icon: 'ep:magic-stick' }],
  },
]

/** Channels the cashier cannot pay through from a PC browser, with why. */
export const REFUSED_CHANNELS: Record<string, string> = {
  [PayChannelEnum.WX_PUB.code]: '微信公众号支付：不支持 PC 网站',
  [PayChannelEnum.WX_LITE.code]: '微信小程序：不支持 PC 网站',
}

/** Bar-code channels: the dialog's title and the extras key of the scanned code. */
export const BAR_CODE_CHANNELS: Record<string, { title: string; key: string }> = {
  [PayChannelEnum.ALIPAY_BAR.code]: { title: '“支付宝”条码支付', key: 'auth_code' },
  [PayChannelEnum.WX_BAR.code]: { title: '“微信”条码支付', key: 'authCode' },
}

/** The QR dialog's title for a channel. */
export function qrTitle(code: string): string {
  if (code === PayChannelEnum.ALIPAY_WAP.code) return '请使用手机浏览器“扫一扫”'
  if (code.startsWith('alipay_')) return '请使用支付宝“扫一扫”扫码支付'
  if (code.startsWith('wx_')) return '请使用微信“扫一扫”扫码支付'
  return ''
}

/** The error of an "app" reply, which a web page cannot pay. */
export function appModeError(code: string): string | undefined {
  if (code === PayChannelEnum.ALIPAY_APP.code) return '支付宝 App 支付：无法在网页支付！'
  if (code === PayChannelEnum.WX_APP.code) return '微信 App 支付：无法在网页支付！'
  return undefined
}
