// The daily flash-sale time slots: a family list with a status switch.

import { SeckillConfigApi } from '@/api/mall/promotion/seckill/seckillConfig'
import type { SeckillConfigVO } from '@/api/mall/promotion/seckill/seckillConfig'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const seckillConfigList: CrudListDescriptor<SeckillConfigVO> = {
  name: '秒杀时段',
  api: SeckillConfigApi,
  permission: 'promotion:seckill-config',
  filters: [
    { field: 'name', label: '秒杀时段名称', kind: 'input' },
    { field: 'status', label: '活动状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  columns: [
    { field: 'name', label: '秒杀时段名称', minWidth: 120 },
    { field: 'startTime', label: '开始时间点', minWidth: 100 },
    { field: 'endTime', label: '结束时间点', minWidth: 100 },
    // Its cell is the page's: the pictures.
    { field: 'sliderPicUrls', label: '秒杀轮播图', minWidth: 160 },
    { field: 'status', label: '活动状态', kind: 'status' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  statusSwitch: { confirmText: (action, name) => `确认要${action}"${name}"活动吗?` },
}

export const seckillConfigForm: CrudFormDescriptor<SeckillConfigVO> = {
  api: SeckillConfigApi,
  width: '600',
  labelWidth: '120px',
  initial: () => ({ name: '', startTime: '', endTime: '', sliderPicUrls: [], status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '秒杀时段名称', kind: 'input' },
    // Widgets of the form: time pickers and the picture list.
    { field: 'startTime', label: '开始时间点', kind: 'input' },
    { field: 'endTime', label: '结束时间点', kind: 'input' },
    { field: 'sliderPicUrls', label: '秒杀轮播图', kind: 'input' },
    { field: 'status', label: '活动状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '秒杀时段名称不能为空', trigger: 'blur' }],
    startTime: [{ required: true, message: '开始时间点不能为空', trigger: 'change' }],
    endTime: [{ required: true, message: '结束时间点不能为空', trigger: 'change' }],
    status: [{ required: true, message: '活动状态不能为空', trigger: 'blur' }],
  },
}
