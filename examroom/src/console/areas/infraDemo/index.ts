import type { ConsoleArea } from '../area.js';
import { INFRA_GROUP_ID } from '../infra/index.js';
import { CATEGORY_TABLE } from './categories.js';
import { CONTACT_TABLE } from './contacts.js';
import { INFRA_DEMO_PAGES } from './menus.js';
import { infraDemoControlRoutes, infraDemoRoutes } from './routes.js';
import { COURSE_TABLE, GRADE_TABLE, STUDENT_TABLE } from './students.js';

/** The form builder and the demonstration pages of the generated layouts: contacts, a category tree and students with courses and a class (menu ids 12700–12899). */
export const INFRA_DEMO_AREA: ConsoleArea = {
  name: 'infraDemo',
  pagesIn: [{ groupId: INFRA_GROUP_ID, pages: INFRA_DEMO_PAGES }],
  tables: [() => CONTACT_TABLE, () => CATEGORY_TABLE, () => STUDENT_TABLE, () => COURSE_TABLE, () => GRADE_TABLE],
  routes: infraDemoRoutes,
  controlRoutes: infraDemoControlRoutes,
};
