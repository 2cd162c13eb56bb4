import type { ConsoleArea } from '../area.js';
import { IOT_DICTS } from './dicts.js';
import { IOT_MENUS } from './menus.js';
import { deviceRoutes } from './routes/device.js';
import { groupAndPluginRoutes } from './routes/groupsAndPlugins.js';
import { productRoutes } from './routes/product.js';
import { statisticsRoutes } from './routes/statistics.js';
import { DATA_BRIDGE_TABLE } from './tables/dataBridge.js';
import { deviceTable } from './tables/device.js';
import { DEVICE_GROUP_TABLE } from './tables/deviceGroup.js';
import { PLUGIN_CONFIG_TABLE } from './tables/pluginConfig.js';
import { PRODUCT_TABLE } from './tables/product.js';
import { PRODUCT_CATEGORY_TABLE } from './tables/productCategory.js';
import { THING_MODEL_TABLE } from './tables/thingModel.js';

/** IoT: thing models, products, devices and their groups, plugins, data bridges and the overview. */
export const IOT_AREA: ConsoleArea = {
  name: 'iot',
  menus: IOT_MENUS,
  dicts: IOT_DICTS,
  tables: [
    () => PRODUCT_CATEGORY_TABLE,
    () => PRODUCT_TABLE,
    () => deviceTable(),
    () => DEVICE_GROUP_TABLE,
    () => THING_MODEL_TABLE,
    () => PLUGIN_CONFIG_TABLE,
    () => DATA_BRIDGE_TABLE,
  ],
  routes: (state) => [...productRoutes(state), ...deviceRoutes(state), ...groupAndPluginRoutes(state), ...statisticsRoutes(state)],
};
