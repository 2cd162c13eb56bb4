// The mall content pages for the kit suite (../support/kitSuite.mjs; row fields are described at
// the top of ../kitRows.mjs).

export const MALL_CONTENT_KIT_ROWS = [
  {
    name: 'PromotionArticleCategory',
    route: '/mall/content/article/category',
    prefix: '/promotion/article-category',
    pageSize: 10,
    textFilters: { name: '选课' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ name: `套件分类${tag}`, picUrl: 'category.png', status: 0, sort: 3 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个分类' },
    form: {
      requiredMessages: ['分类名称不能为空'],
      fill: (tag) => ({ name: `新分类${tag}`, picUrl: { picture: 'category.png' } }),
      editField: 'name',
    },
  },
  {
    name: 'PromotionArticle',
    route: '/mall/content/article',
    prefix: '/promotion/article',
    pageSize: 10,
    textFilters: { title: '笔记本' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({
      categoryId: 1, title: `套件文章${tag}`, author: '套件', picUrl: 'cover.png', introduction: '', sort: 0, status: 0,
      spuId: 0, recommendHot: false, recommendBanner: false, content: '<p>正文</p>',
    }),
    findFilter: (record) => ({ field: 'title', text: record.title }),
    noMatch: { field: 'title', text: '没有这篇文章' },
    form: {
      requiredMessages: ['分类id不能为空', '文章标题不能为空', '文章封面图片地址不能为空', '文章内容不能为空'],
      fill: (tag) => ({
        title: `新文章${tag}`,
        categoryId: { select: '装机教程', sent: 4 },
        picUrl: { picture: 'cover.png' },
        content: { editor: `装机步骤${tag}` },
      }),
      editField: 'title',
    },
  },
  {
    name: 'PromotionBanner',
    route: '/mall/content/banner',
    prefix: '/promotion/banner',
    pageSize: 10,
    textFilters: { title: '秒杀' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ title: `套件横幅${tag}`, picUrl: 'banner.png', url: '/pages/index', sort: 1, status: 0, position: 1, memo: '' }),
    findFilter: (record) => ({ field: 'title', text: record.title }),
    noMatch: { field: 'title', text: '没有这个横幅' },
    form: {
      requiredMessages: ['Banner 标题不能为空', '图片 URL 不能为空', '跳转地址不能为空'],
      fill: (tag) => ({ title: `新横幅${tag}`, picUrl: { picture: 'banner.png' }, url: `/pages/goods/index?id=${tag}` }),
      editField: 'title',
    },
  },
]
