// Small stand-ins of the exam server's own monitoring and documentation consoles, which the
// console's monitoring pages frame when no other address is configured.

import type { Route } from '../../../http/types.js';

const PAGES: Array<[string, string, string]> = [
  ['/druid/index.html', 'Druid 监控', '数据源：考试库（MySQL 8.0）· 活跃连接 3 / 最大 20 · SQL 执行 18,422 次'],
  ['/admin/applications', 'Spring Boot Admin', '应用：xinghe-server · 实例 1 · 状态 UP'],
  ['/doc.html', '接口文档', '考试服务器 REST 接口（/admin-api）· 分组：认证、系统管理、基础设施'],
];

function html(title: string, text: string): string {
  return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>${title}</title></head>` +
    `<body style="font-family:sans-serif;padding:16px"><h1 data-monitor-page>${title}</h1><p>${text}</p></body></html>`;
}

export function monitorPageRoutes(): Route[] {
  return PAGES.map(([path, title, text]) => ({
    method: 'GET',
    path,
    handler: () => ({ headers: { 'Content-Type': 'text/html; charset=utf-8' }, body: html(title, text) }),
  }));
}
