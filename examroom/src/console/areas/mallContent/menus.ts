import { group, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';
import { MALL_GROUP_ID } from '../mall/index.js';

/** 内容管理 inside 商城管理: the storefront's articles and banners. */
export const CONTENT_GROUP_ID = 17900;

/** The content pages and the customer-service chat: ids 17900–17999. */
export const MALL_CONTENT_PAGES: ConsoleMenu[] = [
  group(CONTENT_GROUP_ID, '内容管理', 'content', 'ep:document', [
    page(17901, CONTENT_GROUP_ID, '文章分类', 'article/category', 'mall/promotion/article/category/index', 'PromotionArticleCategory', 'ep:folder', 'promotion:article-category:query'),
    page(17902, CONTENT_GROUP_ID, '文章列表', 'article', 'mall/promotion/article/index', 'PromotionArticle', 'ep:reading', 'promotion:article:query'),
    page(17903, CONTENT_GROUP_ID, 'Banner', 'banner', 'mall/promotion/banner/index', 'PromotionBanner', 'ep:picture', 'promotion:banner:query'),
  ], MALL_GROUP_ID),
  // Kept alive: leaving it closes the push channel, coming back reopens it and reloads the list.
  { ...page(17910, MALL_GROUP_ID, '商城客服', 'kefu', 'mall/promotion/kefu/index', 'KeFu', 'ep:service', 'promotion:kefu-conversation:query'), keepAlive: true },
];
