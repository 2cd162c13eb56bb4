import type { TableMaker } from '../areas/area.js';
import { CONSOLE_AREAS } from '../areas/index.js';
import { DEPT_TABLE } from './dept.js';
import { POST_TABLE } from './post.js';
import { QUESTION_TABLE } from './question.js';
import { userTable } from './user.js';

/** Every console table the room serves: the kit's and exam administration's here, each area's in its folder under areas/. */
export const CONSOLE_TABLES: TableMaker[] = [
  () => POST_TABLE, () => DEPT_TABLE, userTable, () => QUESTION_TABLE,
  ...CONSOLE_AREAS.flatMap((area) => area.tables ?? []),
];
