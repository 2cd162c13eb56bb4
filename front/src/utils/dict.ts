// Coded values of the console are server dictionaries; pages name a dictionary by one of these
// type codes and read its options through the helpers below (the dict store holds the options).

import type { DictOption } from '@/store/modules/dict'
import { useDictStoreWithOut } from '@/store/modules/dict'

/** The dictionary type codes of the console. */
export const DICT_TYPE = {
  USER_TYPE: 'user_type',
  COMMON_STATUS: 'common_status',
  TERMINAL: 'terminal',
  DATE_INTERVAL: 'date_interval',
  TASK_TYPE: 'task_type',
  SYS_STATUS: 'sys_common_status_other',
  EXAM_QUE_DIFF: 'exam_que_difficulty',
  SYS_YES_NO: 'sys_yes_no',
  SYSTEM_USER_SEX: 'system_user_sex',
  SYSTEM_MENU_TYPE: 'system_menu_type',
  SYSTEM_ROLE_TYPE: 'system_role_type',
  SYSTEM_DATA_SCOPE: 'system_data_scope',
  SYSTEM_NOTICE_TYPE: 'system_notice_type',
  SYSTEM_LOGIN_TYPE: 'system_login_type',
  SYSTEM_LOGIN_RESULT: 'system_login_result',
  SYSTEM_SMS_CHANNEL_CODE: 'system_sms_channel_code',
  SYSTEM_SMS_TEMPLATE_TYPE: 'system_sms_template_type',
  SYSTEM_SMS_SEND_STATUS: 'system_sms_send_status',
  SYSTEM_SMS_RECEIVE_STATUS: 'system_sms_receive_status',
  SYSTEM_OAUTH2_GRANT_TYPE: 'system_oauth2_grant_type',
  SYSTEM_MAIL_SEND_STATUS: 'system_mail_send_status',
  SYSTEM_NOTIFY_TEMPLATE_TYPE: 'system_notify_template_type',
  SYSTEM_SOCIAL_TYPE: 'system_social_type',
  INFRA_BOOLEAN_STRING: 'infra_boolean_string',
  INFRA_JOB_STATUS: 'infra_job_status',
  INFRA_JOB_LOG_STATUS: 'infra_job_log_status',
  INFRA_API_ERROR_LOG_PROCESS_STATUS: 'infra_api_error_log_process_status',
  INFRA_CONFIG_TYPE: 'infra_config_type',
  INFRA_CODEGEN_TEMPLATE_TYPE: 'infra_codegen_template_type',
  INFRA_CODEGEN_FRONT_TYPE: 'infra_codegen_front_type',
  INFRA_CODEGEN_SCENE: 'infra_codegen_scene',
  INFRA_FILE_STORAGE: 'infra_file_storage',
  INFRA_OPERATE_TYPE: 'infra_operate_type',
  BPM_MODEL_TYPE: 'bpm_model_type',
  BPM_MODEL_FORM_TYPE: 'bpm_model_form_type',
  BPM_TASK_CANDIDATE_STRATEGY: 'bpm_task_candidate_strategy',
  BPM_PROCESS_INSTANCE_STATUS: 'bpm_process_instance_status',
  BPM_TASK_STATUS: 'bpm_task_status',
  BPM_OA_LEAVE_TYPE: 'bpm_oa_leave_type',
  BPM_PROCESS_LISTENER_TYPE: 'bpm_process_listener_type',
  BPM_PROCESS_LISTENER_VALUE_TYPE: 'bpm_process_listener_value_type',
  PAY_CHANNEL_CODE: 'pay_channel_code',
  PAY_ORDER_STATUS: 'pay_order_status',
  PAY_REFUND_STATUS: 'pay_refund_status',
  PAY_NOTIFY_STATUS: 'pay_notify_status',
  PAY_NOTIFY_TYPE: 'pay_notify_type',
  PAY_TRANSFER_STATUS: 'pay_transfer_status',
  PAY_TRANSFER_TYPE: 'pay_transfer_type',
  MP_AUTO_REPLY_REQUEST_MATCH: 'mp_auto_reply_request_match',
  MP_MESSAGE_TYPE: 'mp_message_type',
  MEMBER_POINT_BIZ_TYPE: 'member_point_biz_type',
  MEMBER_EXPERIENCE_BIZ_TYPE: 'member_experience_biz_type',
  PRODUCT_SPU_STATUS: 'product_spu_status',
  EXPRESS_CHARGE_MODE: 'trade_delivery_express_charge_mode',
  TRADE_AFTER_SALE_STATUS: 'trade_after_sale_status',
  TRADE_AFTER_SALE_WAY: 'trade_after_sale_way',
  TRADE_AFTER_SALE_TYPE: 'trade_after_sale_type',
  TRADE_ORDER_TYPE: 'trade_order_type',
  TRADE_ORDER_STATUS: 'trade_order_status',
  TRADE_ORDER_ITEM_AFTER_SALE_STATUS: 'trade_order_item_after_sale_status',
  TRADE_DELIVERY_TYPE: 'trade_delivery_type',
  BROKERAGE_ENABLED_CONDITION: 'brokerage_enabled_condition',
  BROKERAGE_BIND_MODE: 'brokerage_bind_mode',
  BROKERAGE_BANK_NAME: 'brokerage_bank_name',
  BROKERAGE_WITHDRAW_TYPE: 'brokerage_withdraw_type',
  BROKERAGE_RECORD_BIZ_TYPE: 'brokerage_record_biz_type',
  BROKERAGE_RECORD_STATUS: 'brokerage_record_status',
  BROKERAGE_WITHDRAW_STATUS: 'brokerage_withdraw_status',
  PROMOTION_DISCOUNT_TYPE: 'promotion_discount_type',
  PROMOTION_PRODUCT_SCOPE: 'promotion_product_scope',
  PROMOTION_COUPON_TEMPLATE_VALIDITY_TYPE: 'promotion_coupon_template_validity_type',
  PROMOTION_COUPON_STATUS: 'promotion_coupon_status',
  PROMOTION_COUPON_TAKE_TYPE: 'promotion_coupon_take_type',
  PROMOTION_CONDITION_TYPE: 'promotion_condition_type',
  PROMOTION_BARGAIN_RECORD_STATUS: 'promotion_bargain_record_status',
  PROMOTION_COMBINATION_RECORD_STATUS: 'promotion_combination_record_status',
  PROMOTION_BANNER_POSITION: 'promotion_banner_position',
  CRM_AUDIT_STATUS: 'crm_audit_status',
  CRM_BIZ_TYPE: 'crm_biz_type',
  CRM_BUSINESS_END_STATUS_TYPE: 'crm_business_end_status_type',
  CRM_RECEIVABLE_RETURN_TYPE: 'crm_receivable_return_type',
  CRM_CUSTOMER_INDUSTRY: 'crm_customer_industry',
  CRM_CUSTOMER_LEVEL: 'crm_customer_level',
  CRM_CUSTOMER_SOURCE: 'crm_customer_source',
  CRM_PRODUCT_STATUS: 'crm_product_status',
  CRM_PERMISSION_LEVEL: 'crm_permission_level',
  CRM_PRODUCT_UNIT: 'crm_product_unit',
  CRM_FOLLOW_UP_TYPE: 'crm_follow_up_type',
  ERP_AUDIT_STATUS: 'erp_audit_status',
  ERP_STOCK_RECORD_BIZ_TYPE: 'erp_stock_record_biz_type',
  AI_PLATFORM: 'ai_platform',
  AI_MODEL_TYPE: 'ai_model_type',
  AI_IMAGE_STATUS: 'ai_image_status',
  AI_MUSIC_STATUS: 'ai_music_status',
  AI_GENERATE_MODE: 'ai_generate_mode',
  AI_WRITE_TYPE: 'ai_write_type',
  AI_WRITE_LENGTH: 'ai_write_length',
  AI_WRITE_FORMAT: 'ai_write_format',
  AI_WRITE_TONE: 'ai_write_tone',
  AI_WRITE_LANGUAGE: 'ai_write_language',
  IOT_NET_TYPE: 'iot_net_type',
  IOT_VALIDATE_TYPE: 'iot_validate_type',
  IOT_PRODUCT_STATUS: 'iot_product_status',
  IOT_PRODUCT_DEVICE_TYPE: 'iot_product_device_type',
  IOT_DATA_FORMAT: 'iot_data_format',
  IOT_PROTOCOL_TYPE: 'iot_protocol_type',
  IOT_DEVICE_STATE: 'iot_device_state',
  IOT_THING_MODEL_TYPE: 'iot_thing_model_type',
  IOT_DATA_TYPE: 'iot_data_type',
  IOT_THING_MODEL_UNIT: 'iot_thing_model_unit',
  IOT_RW_TYPE: 'iot_rw_type',
  IOT_PLUGIN_DEPLOY_TYPE: 'iot_plugin_deploy_type',
  IOT_PLUGIN_STATUS: 'iot_plugin_status',
  IOT_PLUGIN_TYPE: 'iot_plugin_type',
  IOT_DATA_BRIDGE_DIRECTION_ENUM: 'iot_data_bridge_direction_enum',
  IOT_DATA_BRIDGE_TYPE_ENUM: 'iot_data_bridge_type_enum',
} as const

export type DictTypeKey = keyof typeof DICT_TYPE
export type DictTypeCode = (typeof DICT_TYPE)[DictTypeKey]

/** An option whose value kept the server's text. */
export interface StringDictDataType extends DictOption {
  value: string
}

/** An option whose value was parsed as a whole number. */
export interface NumberDictDataType extends Omit<DictOption, 'value'> {
  value: number
}

/** An option whose value is true exactly when the server's text is "true". */
export interface BooleanDictDataType extends Omit<DictOption, 'value'> {
  value: boolean
}

/** The options of a type as the store holds them; an empty list for an unknown type. */
export function getDictOptions(dictType: string): DictOption[] {
  return useDictStoreWithOut().getDictByType(dictType) ?? []
}

/** The options with whole-number values (select widgets of numeric fields). */
export function getIntDictOptions(dictType: string): NumberDictDataType[] {
  return getDictOptions(dictType).map((option) => ({ ...option, value: Number.parseInt(String(option.value), 10) }))
}

/** The options with text values. */
export function getStrDictOptions(dictType: string): StringDictDataType[] {
  return getDictOptions(dictType).map((option) => ({ ...option, value: String(option.value) }))
}

/** The options with boolean values: only the text "true" is true. */
export function getBoolDictOptions(dictType: string): BooleanDictDataType[] {
  return getDictOptions(dictType).map((option) => ({ ...option, value: String(option.value) === 'true' }))
}

/** The option whose value text equals the text of `value`, or undefined. */
export function getDictObj(dictType: string, value: unknown): DictOption | undefined {
  const wanted = String(value)
  return getDictOptions(dictType).find((option) => String(option.value) === wanted)
}

/** The label of the option of `value`, or the empty text. */
export function getDictLabel(dictType: string, value: unknown): string {
  return getDictObj(dictType, value)?.label ?? ''
}
