import { group, hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

/** 商品中心 inside 商城管理; the product editor's hidden pages are added to it by their own area. */
export const PRODUCT_GROUP_ID = 17001;

/** The catalogue's pages: ids 17001–17199. */
export const MALL_PRODUCT_PAGES: ConsoleMenu[] = [
  group(PRODUCT_GROUP_ID, '商品中心', 'product', 'ep:goods', [
    page(17002, PRODUCT_GROUP_ID, '商品列表', 'spu', 'mall/product/spu/index', 'ProductSpu', 'ep:list', 'product:spu:query'),
    page(17003, PRODUCT_GROUP_ID, '商品分类', 'category', 'mall/product/category/index', 'ProductCategory', 'ep:menu', 'product:category:query'),
    page(17004, PRODUCT_GROUP_ID, '商品品牌', 'brand', 'mall/product/brand/index', 'ProductBrand', 'ep:medal', 'product:brand:query'),
    page(17005, PRODUCT_GROUP_ID, '商品属性', 'property', 'mall/product/property/index', 'ProductProperty', 'ep:collection-tag', 'product:property:query'),
    hiddenPage(17006, PRODUCT_GROUP_ID, '商品属性值', 'property/value/:propertyId', 'mall/product/property/value/index', 'ProductPropertyValue', 'product:property:query'),
    page(17007, PRODUCT_GROUP_ID, '商品评论', 'comment', 'mall/product/comment/index', 'ProductComment', 'ep:chat-line-square', 'product:comment:query'),
  ], MALL_GROUP_ID),
];
