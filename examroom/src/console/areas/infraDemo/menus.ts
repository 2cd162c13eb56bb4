import { group, page, type ConsoleMenu } from '../../menus/build.js';
import { INFRA_GROUP_ID } from '../infra/index.js';

const DEMO_GROUP_ID = 12700;
const STUDENTS_GROUP_ID = 12710;

/** The form builder and the demonstration pages of the generated layouts below "基础设施" (ids 12700–12899). */
export const INFRA_DEMO_PAGES: ConsoleMenu[] = [
  page(12801, INFRA_GROUP_ID, '表单构建', 'build', 'infra/build/index', 'InfraBuild', 'ep:edit-pen'),
  group(DEMO_GROUP_ID, '代码生成案例', 'demo', 'ep:collection', [
    page(12701, DEMO_GROUP_ID, '示例联系人', 'demo01-contact', 'infra/demo/demo01/index', 'Demo01Contact', 'ep:avatar', 'infra:demo01-contact:query'),
    page(12702, DEMO_GROUP_ID, '示例分类', 'demo02-category', 'infra/demo/demo02/index', 'Demo02Category', 'ep:grid', 'infra:demo02-category:query'),
    group(STUDENTS_GROUP_ID, '学生管理', 'demo03', 'ep:user', [
      page(12711, STUDENTS_GROUP_ID, '学生（标准）', 'demo03-normal', 'infra/demo/demo03/normal/index', 'Demo03StudentNormal', 'ep:document', 'infra:demo03-student:query'),
      page(12712, STUDENTS_GROUP_ID, '学生（内嵌）', 'demo03-inner', 'infra/demo/demo03/inner/index', 'Demo03StudentInner', 'ep:document-add', 'infra:demo03-student:query'),
      page(12713, STUDENTS_GROUP_ID, '学生（ERP）', 'demo03-erp', 'infra/demo/demo03/erp/index', 'Demo03StudentERP', 'ep:document-copy', 'infra:demo03-student:query'),
    ], DEMO_GROUP_ID),
  ], INFRA_GROUP_ID),
];
