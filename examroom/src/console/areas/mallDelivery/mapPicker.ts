// A stand-in of the map service's location picker, which the store form frames: it lists a few
// points of the campus and answers a pick the way the real picker does, with a window message
// {module: "locationPicker", latlng: {lat, lng}, poiaddress, poiname, cityname} to its parent.

import type { Route } from '../../../http/types.js';
import { tencentLbsKey } from './configRoutes.js';

export const MAP_PICKER_PATH = '/map/locpicker';

/** [name, address, latitude, longitude] */
const POINTS: Array<[string, string, number, number]> = [
  ['星河职业学校 图书馆', '北京市海淀区学院路 37 号', 39.98123, 116.34712],
  ['星河职业学校 实训楼', '北京市海淀区学院路 37 号 实训楼', 39.98211, 116.34855],
  ['东校区学生服务中心', '北京市东城区和平里东街 8 号', 39.99604, 116.48021],
];

const escape = (text: string) => text.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

function page(key: string | undefined): string {
  const valid = key === tencentLbsKey();
  const items = POINTS.map(([name, address, lat, lng], i) =>
    `<li><button type="button" data-point="${i}">${escape(name)}</button> <span>${escape(address)}（${lat}, ${lng}）</span></li>`).join('');
  const script = `const points = ${JSON.stringify(POINTS)};
document.querySelectorAll('[data-point]').forEach((button) => button.addEventListener('click', () => {
  const [name, address, lat, lng] = points[Number(button.dataset.point)];
  window.parent.postMessage({ module: 'locationPicker', latlng: { lat, lng }, poiaddress: address, poiname: name, cityname: '北京市' }, '*');
}));`;
  const content = valid ? `<ul style="list-style:none;padding:0">${items}</ul><script>${script}</script>` : '<p data-map-error>key 无效，无法加载地图</p>';
  return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>位置选择</title></head>` +
    `<body style="font-family:sans-serif;padding:12px"><h3>选择位置</h3>${content}</body></html>`;
}

export function mapPickerRoutes(): Route[] {
  return [{
    method: 'GET',
    path: MAP_PICKER_PATH,
    handler: (ctx) => ({ headers: { 'Content-Type': 'text/html; charset=utf-8' }, body: page(ctx.query('key')) }),
  }];
}
