import type { ConsoleArea } from '../area.js';
import { aiControlRoutes } from './control.js';
import { AI_DICTS } from './dicts.js';
import { AI_MENUS } from './menus.js';
import { aiRoutes } from './routes.js';
import { AI_TABLES } from './tables.js';

/** The AI workbench: model settings, knowledge bases, what users produced, and the simulated model services. */
export const AI_AREA: ConsoleArea = {
  name: 'ai',
  menus: AI_MENUS,
  tables: AI_TABLES,
  routes: aiRoutes,
  controlRoutes: aiControlRoutes,
  dicts: AI_DICTS,
};
