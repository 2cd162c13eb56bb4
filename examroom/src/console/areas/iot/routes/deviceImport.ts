import type { Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { parseMultipart } from '../../../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { fileReply, XLSX_TYPE } from '../../../export.js';
import { cellText, firstSheet, sheetTemplate } from '../../../importSheets.js';
import { identify, requirePermission } from '../../../identity.js';
import { randomKey } from '../keys.js';

/** Columns of the import sheet, in order. */
const COLUMNS = ['DeviceName', '备注名称', 'ProductKey', '设备序列号'] as const;
const TEMPLATE_EXAMPLE = ['lab_env_sensor_01', '实训室温湿度一号', 'hT7kQ2mZ9xLp4sVb', 'SN-2024-9001'];



/** Device import: a sheet of the template's columns; names created, updated and refused with the reason. */
export function deviceImportRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/get-import-template`,
      handler: async (ctx) => {
        identify(state, ctx);
        return fileReply(await sheetTemplate('设备导入', COLUMNS, TEMPLATE_EXAMPLE), XLSX_TYPE, '设备导入模版.xlsx');
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/iot/device/import`,
      handler: async (ctx) => {
        requirePermission(identify(state, ctx), 'iot:device:import');
        const update = ctx.query('updateSupport') === 'true';
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.file;
        if (!file) refuse(CONSOLE_CODES.invalid, '缺少上传文件 file');
        const sheet = await firstSheet(file.data);
        const devices = state.console.mustTable('/iot/device');
        const products = state.console.mustTable('/iot/product');
        const result = { createDeviceNames: [] as string[], updateDeviceNames: [] as string[], failureDeviceNames: {} as Record<string, string> };
        sheet.eachRow((row, rowNumber) => {
          if (rowNumber === 1) return;
          const [deviceName, nickname, productKey, serialNumber] = COLUMNS.map((_, i) => cellText(row.getCell(i + 1).value));
          if (!deviceName) {
            result.failureDeviceNames[`第 ${rowNumber} 行`] = 'DeviceName 不能为空';
            return;
          }
          const product = products.find((p) => p.productKey === productKey);
          if (!product) {
            result.failureDeviceNames[deviceName] = `产品不存在（ProductKey ${productKey || '为空'}）`;
            return;
          }
          const existing = devices.find((d) => d.deviceName === deviceName);
          try {
            if (existing) {
              if (!update) {
                result.failureDeviceNames[deviceName] = '设备已经存在';
                return;
              }
              if (existing.productId !== product.id) {
                result.failureDeviceNames[deviceName] = '设备已属于其他产品';
                return;
              }
              devices.update({ id: existing.id, nickname, serialNumber });
              result.updateDeviceNames.push(deviceName);
            } else {
              devices.create({ productId: product.id, deviceKey: randomKey(), deviceName, nickname, serialNumber, deviceType: product.deviceType, groupIds: [], state: 0 });
              result.createDeviceNames.push(deviceName);
            }
          } catch (error) {
            result.failureDeviceNames[deviceName] = error instanceof Error ? error.message : String(error);
          }
        });
        return ok(result);
      },
    },
  ];
}
