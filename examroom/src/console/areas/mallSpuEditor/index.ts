import { hiddenPage } from '../../menus/build.js';
import type { ConsoleArea } from '../area.js';
import { PRODUCT_GROUP_ID } from '../mallProduct/menus.js';

const EDITOR = 'mall/product/spu/form/index';

/**
 * The product editor's hidden pages (ids 17200–17299) in the catalogue's group: one editor for
 * a new product, an edit and the read-only view; the product list opens them by route name.
 */
export const MALL_SPU_EDITOR_AREA: ConsoleArea = {
  name: 'mallSpuEditor',
  pagesIn: [
    {
      groupId: PRODUCT_GROUP_ID,
      pages: [
        hiddenPage(17200, PRODUCT_GROUP_ID, '商品添加', 'spu/add', EDITOR, 'ProductSpuAdd', 'product:spu:create'),
        hiddenPage(17201, PRODUCT_GROUP_ID, '商品编辑', 'spu/edit/:id', EDITOR, 'ProductSpuEdit', 'product:spu:update'),
        hiddenPage(17202, PRODUCT_GROUP_ID, '商品详情', 'spu/detail/:id', EDITOR, 'ProductSpuDetail', 'product:spu:query'),
      ],
    },
  ],
};
