import { group, hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

const DIY = 17950;

/**
 * 商城装修 under 商城管理: ids 17950–17999. The decoration pages take the record's id in their
 * path, optionally (`*`: the console cuts a menu path at "?"), so that an address without one
 * reaches the page, which refuses it.
 */
export const MALL_DIY_PAGES: ConsoleMenu[] = [
  group(DIY, '商城装修', 'promotion/diy', 'ep:brush', [
    page(17951, DIY, '装修模板', 'template', 'mall/promotion/diy/template/index', 'DiyTemplate', 'ep:files', 'promotion:diy-template:query'),
    page(17952, DIY, '装修页面', 'page', 'mall/promotion/diy/page/index', 'DiyPage', 'ep:document', 'promotion:diy-page:query'),
    hiddenPage(17953, DIY, '模板装修', 'template/decorate/:id*', 'mall/promotion/diy/template/decorate', 'DiyTemplateDecorate',
      'promotion:diy-template:update'),
    hiddenPage(17954, DIY, '页面装修', 'page/decorate/:id*', 'mall/promotion/diy/page/decorate', 'DiyPageDecorate', 'promotion:diy-page:update'),
  ], MALL_GROUP_ID),
];
