import type { ConsoleArea } from '../area.js';
import { group } from '../../menus/build.js';

/** The infrastructure group's id: other areas of the infrastructure tools add their pages to it. */
export const INFRA_GROUP_ID = 12000;

/** Infrastructure tools: configuration, files, the code generator (menu ids 12000–12499). */
export const INFRA_AREA: ConsoleArea = {
  name: 'infra',
  menus: [group(INFRA_GROUP_ID, '基础设施', '/infra', 'ep:monitor', [])],
};
