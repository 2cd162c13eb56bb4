// The banner list and form.

import { BannerApi } from '@/api/mall/promotion/banner'
import type { BannerVO } from '@/api/mall/promotion/banner'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The storefront's home page: where a new banner goes. */
const HOME_POSITION = 1

export const bannerList: CrudListDescriptor<BannerVO> = {
  name: 'Banner列表',
  api: BannerApi,
  permission: 'promotion:banner',
  filters: [
    { field: 'title', label: 'Banner标题', kind: 'input', placeholder: '请输入Banner标题' },
    { field: 'status', label: '活动状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '全部' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'title', label: 'Banner标题', minWidth: 160 },
    { field: 'picUrl', label: '图片', width: 80 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'position', label: '定位', kind: 'dict', dictType: DICT_TYPE.PROMOTION_BANNER_POSITION },
    { field: 'url', label: '跳转地址', minWidth: 200, tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'sort', label: '排序' },
    { field: 'memo', label: '描述', tooltip: true },
  ],
}

export const bannerForm: CrudFormDescriptor<BannerVO> = {
  api: BannerApi,
  initial: () => ({ id: undefined, title: '', picUrl: '', url: '', sort: 0, status: EnableStatus.ENABLE, position: HOME_POSITION, memo: '' }),
  fields: [
    { field: 'title', label: '标题', kind: 'input', placeholder: '请输入 Banner 标题' },
    { field: 'picUrl', label: '图片', kind: 'input' },
    { field: 'url', label: '跳转地址', kind: 'input', placeholder: '请输入跳转地址' },
    { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { min: 0, precision: 0, controlsPosition: 'right' } },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'position', label: '位置', kind: 'dictRadio', dictType: DICT_TYPE.PROMOTION_BANNER_POSITION },
    { field: 'memo', label: '描述', kind: 'textarea', placeholder: '请输入描述' },
  ],
  rules: {
    title: [{ required: true, message: 'Banner 标题不能为空', trigger: 'blur' }],
    picUrl: [{ required: true, message: '图片 URL 不能为空', trigger: 'blur' }],
    url: [{ required: true, message: '跳转地址不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '活动状态不能为空', trigger: 'blur' }],
    position: [{ required: true, message: '位置不能为空', trigger: 'blur' }],
  },
}
