import { group } from '../../menus/build.js';
import type { ConsoleArea } from '../area.js';

/** The workflow's top-level menu group; the workflow areas (library, models, tasks, …) add their pages to it. */
export const BPM_GROUP_ID = 13000;

/** 工作流程: only the group; each workflow area places its pages in it (`pagesIn`). */
export const BPM_AREA: ConsoleArea = {
  name: 'bpm',
  menus: [group(BPM_GROUP_ID, '工作流程', '/bpm', 'ep:share', [])],
};
