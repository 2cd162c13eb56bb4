// Addresses of the payment providers' gateways and merchant platforms. They belong to the
// deployment: a build sets them with the VITE_PAY_* variables; the providers' public addresses
// are used otherwise.

function setting(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : fallback
}

const env = import.meta.env

export const PAY_ADDRESSES = {
  /** Alipay's production gateway. */
  alipayGateway: setting(env.VITE_PAY_ALIPAY_GATEWAY, 'https://openapi.alipay.com/gateway.do'),
  /** Alipay's sandbox gateway. */
  alipaySandboxGateway: setting(env.VITE_PAY_ALIPAY_SANDBOX_GATEWAY, 'https://openapi-sandbox.dl.alipaydev.com/gateway.do'),
  /** WeChat Pay merchant platform: where the APPID bound to the merchant is shown. */
  weixinAppIdPage: setting(env.VITE_PAY_WEIXIN_APPID_PAGE, 'https://pay.weixin.qq.com/index.php/extend/merchant_appid/mapay_platform/account_manage'),
  /** WeChat Pay merchant platform: the merchant number. */
  weixinMchIdPage: setting(env.VITE_PAY_WEIXIN_MCHID_PAGE, 'https://pay.weixin.qq.com/index.php/extend/pay_setting'),
  /** WeChat Pay merchant platform: the API certificates and their serial numbers. */
  weixinCertPage: setting(env.VITE_PAY_WEIXIN_CERT_PAGE, 'https://pay.weixin.qq.com/index.php/core/cert/api_cert'),
  /** Explanation of bar-code scanners, linked from the cashier's bar-code dialog. */
  barCodeScannerPage: setting(env.VITE_PAY_BAR_CODE_SCANNER_PAGE, 'https://baike.baidu.com/item/条码支付'),
} as const
