import { hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import type { ConsoleArea } from '../area.js';
import { BPM_GROUP_ID } from '../bpm/index.js';

/** The process models' pages (ids 13300–13349): the model list, the model wizard and a model's deployed versions. */
export const BPM_MODEL_PAGES: ConsoleMenu[] = [
  page(13300, BPM_GROUP_ID, '流程模型', 'manager/model', 'bpm/model/index', 'BpmModel', 'fa-solid:project-diagram', 'bpm:model:query'),
  hiddenPage(13301, BPM_GROUP_ID, '创建流程', 'manager/model/create', 'bpm/model/form/index', 'BpmModelCreate', 'bpm:model:create'),
  hiddenPage(13302, BPM_GROUP_ID, '修改流程', 'manager/model/:type/:id', 'bpm/model/form/index', 'BpmModelUpdate', 'bpm:model:update'),
  hiddenPage(13303, BPM_GROUP_ID, '流程定义', 'manager/definition', 'bpm/definition/index', 'BpmProcessDefinition', 'bpm:process-definition:query'),
];

/** Process models: their list, wizard and deployed versions (the records live in the workflow library's tables). */
export const BPM_MODELS_AREA: ConsoleArea = {
  name: 'bpmModels',
  pagesIn: [{ groupId: BPM_GROUP_ID, pages: BPM_MODEL_PAGES }],
};
