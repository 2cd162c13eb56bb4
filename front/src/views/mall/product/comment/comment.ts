// The comment list (visibility switch, reply) and the virtual comment form.

import { CommentApi } from '@/api/mall/product/comment'
import type { CommentVO } from '@/api/mall/product/comment'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

export const commentList: CrudListDescriptor<CommentVO> = {
  name: '商品评论',
  api: CommentApi,
  permission: 'product:comment',
  actions: { create: false, edit: false, delete: false },
  actionsWidth: 80,
  filters: [
    {
      field: 'replyStatus',
      label: '回复状态',
      kind: 'select',
      options: [
        { label: '已回复', value: true },
        { label: '未回复', value: false },
      ],
    },
    { field: 'spuName', label: '商品名称', kind: 'input', placeholder: '请输入商品名称' },
    { field: 'userNickname', label: '用户名称', kind: 'input', placeholder: '请输入用户名称' },
    { field: 'orderId', label: '订单编号', kind: 'input', placeholder: '请输入订单编号' },
    { field: 'createTime', label: '评论时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '评论编号', width: 90 },
    { field: 'spuName', label: '商品信息', minWidth: 260 },
    { field: 'userNickname', label: '用户名称', width: 100 },
    { field: 'descriptionScores', label: '商品评分', width: 160 },
    { field: 'benefitScores', label: '服务评分', width: 160 },
    { field: 'content', label: '评论内容', minWidth: 210 },
    { field: 'replyContent', label: '回复内容', minWidth: 250, tooltip: true },
    { field: 'createTime', label: '评论时间', kind: 'date' },
    { field: 'visible', label: '是否展示', width: 90 },
  ],
}

/** New virtual comments start at five stars. */
const FULL_STARS = 5

export const virtualCommentForm: CrudFormDescriptor<CommentVO> = {
  api: CommentApi,
  width: '600',
  labelWidth: '100px',
  titles: { create: '添加虚拟评论' },
  initial: () => ({
    id: undefined, spuId: undefined, skuId: undefined, userAvatar: '', userNickname: '', content: '',
    descriptionScores: FULL_STARS, benefitScores: FULL_STARS, picUrls: [],
  }),
  fields: [
    { field: 'spuId', label: '商品', kind: 'input' },
    { field: 'skuId', label: '商品规格', kind: 'input', shownWhen: (data) => Boolean(data.spuId) },
    { field: 'userAvatar', label: '用户头像', kind: 'input' },
    { field: 'userNickname', label: '用户名称', kind: 'input', placeholder: '请输入用户名称' },
    { field: 'content', label: '评论内容', kind: 'textarea', placeholder: '请输入评论内容' },
    { field: 'descriptionScores', label: '描述星级', kind: 'input' },
    { field: 'benefitScores', label: '服务星级', kind: 'input' },
    { field: 'picUrls', label: '评论图片', kind: 'input' },
  ],
  rules: {
    spuId: [{ required: true, message: '商品不能为空', trigger: 'blur' }],
    skuId: [{ required: true, message: '规格不能为空', trigger: 'blur' }],
    userAvatar: [{ required: true, message: '用户头像不能为空', trigger: 'blur' }],
    userNickname: [{ required: true, message: '用户名称不能为空', trigger: 'blur' }],
    content: [{ required: true, message: '评论内容不能为空', trigger: 'blur' }],
    descriptionScores: [{ required: true, message: '描述星级不能为空', trigger: 'blur' }],
    benefitScores: [{ required: true, message: '服务星级不能为空', trigger: 'blur' }],
  },
}

/** The confirm text of turning a comment's visibility to `visible`. */
export function visibilityQuestion(visible: boolean): string {
  return visible ? '是否显示评论？' : '是否隐藏评论？'
}
