import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';

const IOT = 24000;

/** The IoT console: overview, products, devices, plugins and data bridges. */
export const IOT_MENUS: ConsoleMenu[] = [
  group(IOT, 'IoT 物联网', '/iot', 'ep:cpu', [
    page(24001, IOT, 'IoT 首页', 'home', 'iot/home/index', 'IoTHome', 'ep:home-filled', 'iot:product:query'),
    page(24010, IOT, '产品分类', 'product/category', 'iot/product/category/index', 'IotProductCategory', 'ep:folder', 'iot:product-category:query'),
    page(24011, IOT, '产品管理', 'product/product', 'iot/product/product/index', 'IoTProduct', 'ep:box', 'iot:product:query'),
    hiddenPage(24012, IOT, '产品详情', 'product/product/detail/:id', 'iot/product/product/detail/index', 'IoTProductDetail', 'iot:product:query'),
    page(24020, IOT, '设备管理', 'device/device', 'iot/device/device/index', 'IoTDevice', 'ep:cpu', 'iot:device:query'),
    hiddenPage(24021, IOT, '设备详情', 'device/device/detail/:id', 'iot/device/device/detail/index', 'IoTDeviceDetail', 'iot:device:query'),
    page(24022, IOT, '设备分组', 'device/group', 'iot/device/group/index', 'IoTDeviceGroup', 'ep:collection-tag', 'iot:device-group:query'),
    page(24030, IOT, '插件管理', 'plugin', 'iot/plugin/index', 'IoTPlugin', 'ep:connection', 'iot:plugin-config:query'),
    hiddenPage(24031, IOT, '插件详情', 'plugin/detail/:id', 'iot/plugin/detail', 'IoTPluginDetail', 'iot:plugin-config:query'),
    page(24040, IOT, '数据桥梁', 'rule/databridge', 'iot/rule/databridge/index', 'IotDataBridge', 'ep:share', 'iot:data-bridge:query'),
  ]),
];
