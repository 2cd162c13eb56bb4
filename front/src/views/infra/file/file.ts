// The uploaded-file list.

import { FileApi } from '@/api/infra/file'
import type { FileVO } from '@/api/infra/file'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { fileSizeFormatter } from '@/utils'

/** How the list offers a file's content: a picture, a preview link (PDF) or a download link. */
export type FileContentKind = 'image' | 'preview' | 'download'

export function fileContentKind(type: string | undefined): FileContentKind {
  const text = type ?? ''
  if (text.includes('image')) return 'image'
  if (text.includes('pdf')) return 'preview'
  return 'download'
}

export const fileList: CrudListDescriptor<FileVO> = {
  name: '文件列表',
  api: FileApi,
  permission: 'infra:file',
  filters: [
    { field: 'path', label: '文件路径', kind: 'input', placeholder: '请输入文件路径' },
    { field: 'type', label: '文件类型', kind: 'input', placeholder: '请输入文件类型' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'name', label: '文件名', tooltip: true },
    { field: 'path', label: '文件路径', tooltip: true },
    { field: 'url', label: 'URL', tooltip: true },
    { field: 'size', label: '文件大小', width: 120, formatter: (row) => fileSizeFormatter(row, undefined, row.size) },
    { field: 'type', label: '文件类型', width: '180px' },
    { field: 'content', label: '文件内容', width: '110px' },
    { field: 'createTime', label: '上传时间', kind: 'date' },
  ],
}
