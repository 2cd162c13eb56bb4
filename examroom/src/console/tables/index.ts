import type { Student } from '../../data/types.js';
import type { ConsoleAccount } from '../accounts.js';
import type { TableDescriptor } from '../types.js';
import { DEPT_TABLE } from './dept.js';
import { POST_TABLE } from './post.js';
import { QUESTION_TABLE } from './question.js';
import { userTable } from './user.js';

type TableMaker = (accounts: readonly ConsoleAccount[], students: readonly Student[]) => TableDescriptor;

/** Every console table the room serves; a new entity adds its descriptor here. */
export const CONSOLE_TABLES: TableMaker[] = [() => POST_TABLE, () => DEPT_TABLE, userTable, () => QUESTION_TABLE];
