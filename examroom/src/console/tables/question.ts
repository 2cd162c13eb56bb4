import { bankQuestionSeeds } from '../examAdmin/bank.js';
import type { TableDescriptor } from '../types.js';

/** The question bank; the list is read through /exam/question/list (see examAdmin/questionRoutes). */
export const QUESTION_TABLE: TableDescriptor = {
  prefix: '/exam/question',
  noun: '试题',
  exportName: '试题列表',
  fields: [
    { name: 'chapteridDictText', label: '试题名称', type: 'text', required: '试题名称不能为空' },
    { name: 'spName', label: '题型', type: 'text', required: '题型不能为空' },
    { name: 'quLevel', label: '难度', type: 'number', required: '难度不能为空' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', defaultValue: 0 },
    { name: 'specialtyName', label: '专业', type: 'text', required: '专业不能为空' },
    { name: 'quBankName', label: '课程', type: 'text', required: '课程不能为空' },
    { name: 'subjectName', label: '科目', type: 'text' },
    { name: 'pointIds', label: '知识点编号', type: 'text', noExport: true },
    { name: 'pointNames', label: '知识点', type: 'text' },
    { name: 'keywords', label: '关键字', type: 'text' },
    { name: 'nickname', label: '用户昵称', type: 'text' },
    { name: 'audit', label: '审核状态', type: 'text', defaultValue: '待审核' },
    { name: 'resource', label: '来源', type: 'text', defaultValue: '自编' },
    { name: 'type', label: '类别', type: 'text' },
    { name: 'version', label: '试题版本', type: 'text', defaultValue: '1.0' },
    { name: 'content', label: '题干', type: 'text', noExport: true },
    { name: 'analysis', label: '解析', type: 'text', noExport: true },
  ],
  filters: [
    { name: 'specialtyName', kind: 'equal' },
    { name: 'courseName', kind: 'equal', field: 'quBankName' },
    { name: 'subjectName', kind: 'equal' },
    { name: 'chapteridDictText', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'update-status', 'delete', 'delete-list'],
  order: (a, b) => a.id - b.id,
  rows: bankQuestionSeeds,
};
