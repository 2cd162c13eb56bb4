import type { ConsoleArea } from './area.js';

/** The console areas the room serves besides the kit's own pages and exam administration. */
export const CONSOLE_AREAS: ConsoleArea[] = [];
