import { isIP } from 'node:net';
import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { identify } from '../../identity.js';

export interface AreaNode {
  id: number;
  name: string;
  children?: AreaNode[];
}

/** A part of the country's area tree: provinces, their cities and a few districts. */
export const AREA_TREE: AreaNode[] = [
  {
    id: 1, name: '中国', children: [
      { id: 110000, name: '北京市', children: [{ id: 110100, name: '北京市', children: [{ id: 110101, name: '东城区' }, { id: 110108, name: '海淀区' }] }] },
      { id: 310000, name: '上海市', children: [{ id: 310100, name: '上海市', children: [{ id: 310104, name: '徐汇区' }, { id: 310115, name: '浦东新区' }] }] },
      {
        id: 440000, name: '广东省', children: [
          { id: 440100, name: '广州市', children: [{ id: 440106, name: '天河区' }, { id: 440111, name: '白云区' }] },
          { id: 440300, name: '深圳市', children: [{ id: 440305, name: '南山区' }, { id: 440306, name: '宝安区' }] },
        ],
      },
      {
        id: 330000, name: '浙江省', children: [
          { id: 330100, name: '杭州市', children: [{ id: 330106, name: '西湖区' }, { id: 330108, name: '滨江区' }] },
          { id: 330200, name: '宁波市', children: [{ id: 330212, name: '鄞州区' }] },
        ],
      },
      { id: 510000, name: '四川省', children: [{ id: 510100, name: '成都市', children: [{ id: 510107, name: '武侯区' }] }] },
    ],
  },
];

/** Address blocks the room knows (first three parts of an IPv4 address → district id). */
const IP_BLOCKS: Array<[string, number]> = [
  ['114.247.50', 110108], ['101.226.4', 310115], ['113.108.81', 440106], ['183.62.15', 440305], ['115.236.9', 330106], ['171.221.8', 510107],
];

function pathTo(id: number, nodes: AreaNode[] = AREA_TREE, above: string[] = []): string[] | undefined {
  for (const node of nodes) {
    const here = [...above, node.name];
    if (node.id === id) return here;
    const found = pathTo(id, node.children ?? [], here);
    if (found) return found;
  }
  return undefined;
}

/** The area text of an address: "中国 广东省 深圳市 南山区", or "未知" for addresses outside the blocks. */
export function areaOfIp(ip: string): string {
  const block = IP_BLOCKS.find(([prefix]) => ip.startsWith(`${prefix}.`));
  if (!block) return '未知';
  return (pathTo(block[1]) ?? []).filter((name, i, all) => all.indexOf(name) === i).join(' ');
}

export function areaRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/system/area/tree`,
      handler: (ctx) => {
        identify(state, ctx);
        return ok(AREA_TREE);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/system/area/get-by-ip`,
      handler: (ctx) => {
        identify(state, ctx);
        const ip = ctx.query('ip') ?? '';
        if (isIP(ip) === 0) refuse(CONSOLE_CODES.invalid, `IP 地址格式不正确：${ip}`);
        return ok(areaOfIp(ip));
      },
    },
  ];
}
