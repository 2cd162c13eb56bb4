import type { ConsoleArea } from '../area.js';
import { BPM_GROUP_ID } from '../bpm/index.js';
import { BPM_LIBRARY_DICTS } from './dicts.js';
import { BPM_LIBRARY_PAGES } from './menus.js';
import { bpmLibraryRoutes } from './routes.js';
import { BPM_LIBRARY_TABLES } from './tables.js';

/** The workflow library: categories, user groups, expressions, listeners, forms and the model records. */
export const BPM_LIBRARY_AREA: ConsoleArea = {
  name: 'bpmLibrary',
  pagesIn: [{ groupId: BPM_GROUP_ID, pages: BPM_LIBRARY_PAGES }],
  tables: BPM_LIBRARY_TABLES,
  routes: bpmLibraryRoutes,
  dicts: BPM_LIBRARY_DICTS,
};
