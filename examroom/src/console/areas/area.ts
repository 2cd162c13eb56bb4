import type { DictRow, Student } from '../../data/types.js';
import type { Route } from '../../http/types.js';
import type { SocketTokenHandler } from '../../server/examSocket.js';
import type { ServerState } from '../../server/state.js';
import type { ConsoleAccount } from '../accounts.js';
import type { ConsoleMenu } from '../menus/build.js';
import type { TableDescriptor } from '../types.js';

/** Makes a table's descriptor; tables seeded from accounts or students read them here. */
export type TableMaker = (accounts: readonly ConsoleAccount[], students: readonly Student[]) => TableDescriptor;

/**
 * One area of the console (system administration, ERP, …) as the room serves it: its menu
 * groups, its pages under "系统管理", its tables for the generic endpoints, its own endpoints
 * (answered before the generic ones) and its dictionaries. Each area lives in a folder of its own below areas/.
 */
export interface ConsoleArea {
  name: string;
  menus?: ConsoleMenu[];
  systemPages?: ConsoleMenu[];
  /** Pages (or sub-groups) this area adds to a group another area owns (at any depth), by that group's id. */
  pagesIn?: { groupId: number; pages: ConsoleMenu[] }[];
  tables?: TableMaker[];
  routes?: (state: ServerState) => Route[];
  /** The area's control endpoints below "/__control" (test set-up, pacing of simulated services). */
  controlRoutes?: (state: ServerState) => Route[];
  /** Sockets the area's pages open on the exam WebSocket's path with their own tokens. */
  sockets?: (state: ServerState) => SocketTokenHandler;
  /** Dictionary options the area's pages use, served with everyone's by the dictionary endpoints. */
  dicts?: DictRow[];
}
