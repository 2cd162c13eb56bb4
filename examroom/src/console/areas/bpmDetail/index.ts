import { hiddenPage } from '../../menus/build.js';
import type { ConsoleArea } from '../area.js';
import { BPM_GROUP_ID } from '../bpm/index.js';

/** The process instance page that the task lists, copies and the leave example open by route name. */
export const BPM_DETAIL_AREA: ConsoleArea = {
  name: 'bpmDetail',
  pagesIn: [
    {
      groupId: BPM_GROUP_ID,
      pages: [
        hiddenPage(13450, BPM_GROUP_ID, '流程详情', 'process-instance/detail', 'bpm/processInstance/detail/index', 'BpmProcessInstanceDetail', 'bpm:process-instance:query'),
      ],
    },
  ],
};
