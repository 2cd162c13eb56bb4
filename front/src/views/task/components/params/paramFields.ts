// The controls of the parameters form, tab by tab, in the order the teacher sees them.

import type { ParamRecord } from '@/api/exam/param'

export type ParamField = Exclude<keyof ParamRecord & string, 'taskId'>

/** Switches and radios hold "0" for 是 and "1" for 否. */
export const YES = '0'
export const NO = '1'

interface Option {
  value: string
  label: string
}

export type ParamControl =
  | { field: ParamField; kind: 'switch'; label: string }
  | { field: ParamField; kind: 'radio'; label: string; options: Option[] }
  | { field: ParamField; kind: 'text'; label: string; placeholder: string; secret?: boolean }
  | { field: ParamField; kind: 'minutes'; label: string; before: string; after: string; min: number }

export interface ParamTab {
  name: string
  label: string
  controls: ParamControl[]
}

export const PARAM_TABS: ParamTab[] = [
  {
    name: 'general',
    label: '通用参数',
    controls: [
      { field: 'isExamPassword', kind: 'switch', label: '是否使用监考密码验证' },
      { field: 'isSession', kind: 'switch', label: '是否启用考场设置' },
      { field: 'examPassword', kind: 'text', label: '监考密码', placeholder: '请输入监考密码', secret: true },
      { field: 'usb', kind: 'switch', label: '禁止学生使用U盘' },
      {
        field: 'saveGrades',
        kind: 'radio',
        label: '练习成绩保存',
        options: [
          { value: '0', label: '最高成绩' },
          { value: '1', label: '最新成绩' },
        ],
      },
      { field: 'isRepeat', kind: 'switch', label: '是否显示重答按钮' },
      { field: 'isAnswer', kind: 'switch', label: '是否显示答案按钮' },
      { field: 'isLook', kind: 'switch', label: '学生是否可以查看试卷' },
      {
        field: 'isConnect',
        kind: 'minutes',
        label: '',
        before: '定时检查与学生端联通性，每',
        after: '分钟传一次,断联直接交卷',
        min: 0,
      },
    ],
  },
  {
    name: 'files',
    label: '试卷答题文件',
    controls: [
      {
        field: 'driver',
        kind: 'radio',
        label: '驱动器为学生文件存放系统盘',
        options: ['C', 'D', 'E', 'F'].map((drive) => ({ value: drive, label: drive })),
      },
      { field: 'directory', kind: 'text', label: '考试目录名称', placeholder: '请输入考试目录名称' },
      { field: 'uploadTime', kind: 'minutes', label: '', before: '定时上传考试目录每', after: '分钟传一次', min: 1 },
      {
        field: 'isDel',
        kind: 'radio',
        label: '完成考试后是否删除考试目录',
        options: [
          { value: YES, label: '是' },
          { value: NO, label: '否' },
        ],
      },
    ],
  },
]

/** A form before the server answered: every field an empty text, `isSession` absent. */
export function emptyParams(): ParamRecord {
  return {
    isExamPassword: '',
    examPassword: '',
    usb: '',
    saveGrades: '',
    isRepeat: '',
    isAnswer: '',
    isLook: '',
    isConnect: '',
    driver: '',
    directory: '',
    uploadTime: '',
    isDel: '',
  }
}
