import type { ConsoleArea } from '../area.js';
import { group } from '../../menus/build.js';
import { CODEGEN_COLUMN_TABLE, CODEGEN_TABLE, codegenRoutes } from './codegen/routes.js';
import { CONFIG_TABLE, configRoutes } from './configTable.js';
import { DATA_SOURCE_TABLE, dataSourceRoutes } from './dataSources.js';
import { INFRA_DICTS } from './dicts.js';
import { FILE_CONFIG_TABLE, fileConfigRoutes } from './fileConfigs.js';
import { fileListRoutes } from './fileRoutes.js';
import { INFRA_GROUP_ID, INFRA_PAGES } from './menus.js';
import { seedSampleFiles } from './sampleFiles.js';

export { INFRA_GROUP_ID } from './menus.js';

/** Infrastructure tools: configuration, files, the code generator (menu ids 12000–12499). */
export const INFRA_AREA: ConsoleArea = {
  name: 'infra',
  menus: [group(INFRA_GROUP_ID, '基础设施', '/infra', 'ep:monitor', INFRA_PAGES)],
  tables: [CONFIG_TABLE, DATA_SOURCE_TABLE, FILE_CONFIG_TABLE, CODEGEN_TABLE, CODEGEN_COLUMN_TABLE].map((table) => () => table),
  routes: (state) => {
    // The routes are made once for a fresh room: its file list starts with the sample files (the
    // code generator imports its sample tables the same way).
    seedSampleFiles(state.console.files);
    return [...configRoutes(state), ...dataSourceRoutes(state), ...fileListRoutes(state), ...fileConfigRoutes(state), ...codegenRoutes(state)];
  },
  dicts: INFRA_DICTS,
};
