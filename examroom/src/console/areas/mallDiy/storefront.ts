// A stand-in of the mall's storefront client, so that the console's template preview (a frame and a
// QR code of the storefront's address) shows the decoration for real. One page reads its storefront
// route from the address's hash, as the real client does ("#/pages/index/index?templateId=1",
// "#/pages/index/user", "#/pages/index/page?id=5"), fetches the stored documents and draws them
// plainly: the navigation bar's text, each widget as a simple block, the tab bar. Texts go into the
// page as text only; the documents are whatever a console user saved.

import type { RequestContext, Route } from '../../../http/types.js';
import type { ServerState } from '../../../server/state.js';
import { DIY_PAGE, DIY_TEMPLATE } from './tables.js';

export const STOREFRONT_PATH = '/mall-storefront';

/** The storefront's two template pages, by the route that shows them. */
const TEMPLATE_PAGES: Record<string, string> = { '/pages/index/index': '首页', '/pages/index/user': '我的' };

interface StorefrontView {
  title: string;
  /** The page document as stored (JSON text, possibly empty). */
  page: string;
  /** The template's document (its tab bar); empty for a free page. */
  template: string;
  /** Names of the products the page's widgets name by `spuIds`. */
  products: Record<string, string>;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/** Product names by id for every `spuIds` of the document; an unreadable document names none. */
function productNames(state: ServerState, document: string): Record<string, string> {
  const spus = state.console.table('/product/spu');
  const names: Record<string, string> = {};
  let components: unknown = [];
  try {
    components = (JSON.parse(document) as { components?: unknown }).components;
  } catch {
    return names;
  }
  if (!spus || !Array.isArray(components)) return names;
  for (const component of components) {
    const ids = (component as { property?: { spuIds?: unknown } })?.property?.spuIds;
    if (!Array.isArray(ids)) continue;
    for (const id of ids) {
      const row = spus.all().find((spu) => spu.id === id);
      if (row) names[String(id)] = text(row.name);
    }
  }
  return names;
}

type Row = Record<string, unknown>;

/** What the page asks for; undefined when there is no such template or page. */
function view(state: ServerState, ctx: RequestContext): StorefrontView | undefined {
  const templates = state.console.mustTable(DIY_TEMPLATE);
  const pages = state.console.mustTable(DIY_PAGE);
  const byId = (rows: Row[], id: string | undefined): Row | undefined =>
    rows.find((row) => String(row.id) === id);
  const pageId = ctx.query('pageId');
  if (pageId !== undefined) {
    const page = byId(pages.all(), pageId);
    if (!page) return undefined;
    const property = text(page.property);
    return { title: text(page.name), page: property, template: '', products: productNames(state, property) };
  }
  const templateId = ctx.query('templateId');
  // Without a template the storefront shows the one in use.
  const template = templateId ? byId(templates.all(), templateId) : templates.all().find((row) => row.used === true);
  if (!template) return undefined;
  const name = TEMPLATE_PAGES[ctx.query('route') ?? ''] ?? '首页';
  const page = pages.all().find((row) => row.templateId === template.id && row.name === name);
  const property = text(page?.property);
  return { title: name, page: property, template: text(template.property), products: productNames(state, property) };
}

const SCRIPT = `
const root = document.getElementById('storefront');
const el = (tag, className, content) => {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (content !== undefined) node.textContent = String(content);
  return node;
};
const picture = (url, className) => {
  const img = el('img', className);
  img.src = url; img.alt = '';
  return img;
};
const parse = (text) => { try { return text ? JSON.parse(text) : {}; } catch { return {}; } };
const items = (list) => (Array.isArray(list) ? list : []);

function widget(component, products) {
  const p = component.property || {};
  const box = el('section', 'widget');
  box.dataset.widget = component.id;
  switch (component.id) {
    case 'SearchBar': box.append(el('div', 'search', p.placeholder || '搜索')); break;
    case 'NoticeBar': for (const line of items(p.contents)) box.append(el('div', 'notice', line.text)); break;
    case 'ImageBar': if (p.imgUrl) box.append(picture(p.imgUrl, 'wide')); break;
    case 'Carousel': { const first = items(p.items)[0]; if (first && first.imgUrl) box.append(picture(first.imgUrl, 'wide')); break; }
    case 'TitleBar': box.append(el('h3', '', p.title)); if (p.description) box.append(el('small', '', p.description)); break;
    case 'MenuSwiper': case 'MenuGrid': case 'MenuList': {
      const row = el('div', 'menu');
      for (const item of items(p.list)) row.append(el('span', '', item.title));
      box.append(row); break;
    }
    case 'ProductCard': case 'ProductList': {
      const ids = items(p.spuIds);
      if (ids.length === 0) box.append(el('div', 'muted', '暂无商品'));
      for (const id of ids) box.append(el('div', 'product', products[String(id)] || ('商品 ' + id)));
      break;
    }
    case 'UserCard': box.append(el('div', 'user', '未登录 · 点击登录')); break;
    case 'UserOrder': box.append(el('div', 'menu', '待付款 待发货 待收货 待评价 售后')); break;
    case 'UserWallet': box.append(el('div', 'menu', '余额 积分 优惠券')); break;
    case 'UserCoupon': box.append(el('div', 'menu', '我的优惠券')); break;
    default: box.append(el('div', 'muted', component.id));
  }
  return box;
}

async function show() {
  const hash = location.hash.replace(/^#/, '');
  const [route, query = ''] = hash.split('?');
  const params = new URLSearchParams(query);
  const ask = new URLSearchParams();
  if (route === '/pages/index/page') ask.set('pageId', params.get('id') || '');
  else {
    if (params.get('templateId')) ask.set('templateId', params.get('templateId'));
    ask.set('route', route || '/pages/index/index');
  }
  const reply = await fetch('${STOREFRONT_PATH}/view?' + ask.toString());
  root.replaceChildren();
  if (!reply.ok) { root.append(el('p', 'muted', '页面不存在')); return; }
  const view = await reply.json();
  const page = parse(view.page);
  const nav = el('header', 'nav');
  const cells = items((page.navigationBar || {}).mpCells).filter((cell) => cell.type === 'text' && cell.text);
  nav.textContent = cells.length ? cells.map((cell) => cell.text).join(' ') : view.title;
  root.append(nav);
  const body = el('main', 'body');
  body.style.background = (page.page || {}).backgroundColor || '#f5f5f5';
  for (const component of items(page.components)) body.append(widget(component, view.products || {}));
  root.append(body);
  const tabBar = parse(view.template).tabBar;
  if (tabBar) {
    const bar = el('footer', 'tabbar');
    for (const item of items(tabBar.items)) {
      const tab = el('a', 'tab');
      // The tabs stay on the template being previewed.
      const templateId = params.get('templateId');
      const url = String(item.url || '');
      tab.href = '#' + url + (templateId ? (url.includes('?') ? '&' : '?') + 'templateId=' + encodeURIComponent(templateId) : '');
      if (item.iconUrl) tab.append(picture(item.iconUrl, 'icon'));
      tab.append(el('span', '', item.text));
      bar.append(tab);
    }
    root.append(bar);
  }
  document.title = view.title;
}
window.addEventListener('hashchange', show);
show();
`;

const STYLE = `body{margin:0;font-family:sans-serif;font-size:13px;color:#333}
.nav{height:44px;line-height:44px;text-align:center;background:#fff;font-weight:600}
.body{min-height:480px;padding-bottom:56px}.widget{background:#fff;margin-bottom:8px;padding:8px}
.search{background:#eee;border-radius:14px;padding:6px 12px;color:#999}.wide{width:100%;display:block}
.menu{display:flex;justify-content:space-around}.product{padding:6px 0;border-bottom:1px solid #f0f0f0}
.muted{color:#999}.notice{color:#ff6000}.tabbar{position:fixed;bottom:0;left:0;right:0;display:flex;background:#fff;border-top:1px solid #eee}
.tab{flex:1;text-align:center;padding:4px 0;color:#282828;text-decoration:none;display:flex;flex-direction:column;align-items:center}
.icon{width:22px;height:22px}`;

function html(): string {
  return '<!doctype html><html lang="zh-CN"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><title>商城</title>' +
    `<style>${STYLE}</style></head><body><div id="storefront"></div><script>${SCRIPT}</script></body></html>`;
}

/** The stand-in storefront: its page and the documents it draws (public, as a storefront is). */
export function storefrontRoutes(state: ServerState): Route[] {
  const pageReply = () => ({ headers: { 'Content-Type': 'text/html; charset=utf-8' }, body: html() });
  return [
    { method: 'GET', path: STOREFRONT_PATH, handler: pageReply },
    { method: 'GET', path: `${STOREFRONT_PATH}/`, handler: pageReply },
    {
      method: 'GET',
      path: `${STOREFRONT_PATH}/view`,
      handler: (ctx) => {
        const found = view(state, ctx);
        return found ? { body: found } : { status: 404, body: { error: 'not found' } };
      },
    },
  ];
}
