// The article list and form. Both pages show category and product names from the simple lists
// they load when they open (`useArticleLookups`).

import { inject, onMounted, provide, ref } from 'vue'
import type { InjectionKey, Ref } from 'vue'

import type { SimpleOption } from '@/api/crud'
import { getSpuSimpleList } from '@/api/mall/product/spu'
import { ArticleApi } from '@/api/mall/promotion/article'
import type { ArticleVO } from '@/api/mall/promotion/article'
import { getSimpleArticleCategoryList } from '@/api/mall/promotion/articleCategory'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

/** A new article links no product. */
export const NO_SPU = 0

export interface ArticleLookups {
  categories: Ref<SimpleOption[]>
  spus: Ref<SimpleOption[]>
}

const LOOKUPS: InjectionKey<ArticleLookups> = Symbol('articleLookups')

/**
 * The simple category and product lists, loaded when the list page is mounted and handed to its
 * form dialog (`injectArticleLookups`).
 */
export function provideArticleLookups(): ArticleLookups {
  const categories = ref<SimpleOption[]>([])
  const spus = ref<SimpleOption[]>([])
  onMounted(async () => {
    const [categoryList, spuList] = await Promise.all([getSimpleArticleCategoryList(), getSpuSimpleList()])
    categories.value = categoryList
    spus.value = spuList
  })
  const lookups = { categories, spus }
  provide(LOOKUPS, lookups)
  return lookups
}

/** The lists of the list page; a form opened elsewhere loads its own. */
export function injectArticleLookups(): ArticleLookups {
  return inject(LOOKUPS, undefined) ?? provideArticleLookups()
}

/** The name of `id` in a simple list; empty when the record is gone (a deleted category). */
export function nameIn(list: readonly SimpleOption[], id: unknown): string {
  return list.find((item) => item.id === id)?.name ?? ''
}

export function articleList({ categories }: ArticleLookups): CrudListDescriptor<ArticleVO> {
  return {
    name: '文章列表',
    api: ArticleApi,
    permission: 'promotion:article',
    fixedQuery: { spuId: undefined },
    filters: [
      {
        field: 'categoryId',
        label: '文章分类',
        kind: 'select',
        placeholder: '全部',
        options: () => categories.value.map((item) => ({ label: item.name, value: item.id })),
      },
      { field: 'title', label: '文章标题', kind: 'input', placeholder: '请输入文章标题' },
      { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'id', label: 'ID', minWidth: 60 },
      { field: 'picUrl', label: '封面', minWidth: 80 },
      { field: 'title', label: '标题', minWidth: 180 },
      { field: 'categoryId', label: '分类', minWidth: 100, formatter: (row) => nameIn(categories.value, row.categoryId) },
      { field: 'browseCount', label: '浏览量', minWidth: 80 },
      { field: 'author', label: '作者', minWidth: 120 },
      { field: 'introduction', label: '文章简介', minWidth: 250, tooltip: true },
      { field: 'sort', label: '排序', minWidth: 60 },
      { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, minWidth: 60 },
      { field: 'createTime', label: '发布时间', kind: 'date' },
    ],
  }
}

export function articleForm({ categories }: ArticleLookups): CrudFormDescriptor<ArticleVO> {
  return {
    api: ArticleApi,
    width: '900',
    labelWidth: '100px',
    initial: () => ({
      id: undefined,
      categoryId: undefined,
      title: '',
      author: '',
      picUrl: '',
      introduction: '',
      sort: 0,
      status: 0,
      spuId: NO_SPU,
      recommendHot: false,
      recommendBanner: false,
      content: '',
    }),
    fields: [
      { field: 'title', label: '文章标题', kind: 'input', placeholder: '请输入文章标题' },
      {
        field: 'categoryId',
        label: '文章分类',
        kind: 'select',
        placeholder: '请选择文章分类',
        options: () => categories.value.map((item) => ({ label: item.name, value: item.id })),
      },
      { field: 'author', label: '文章作者', kind: 'input', placeholder: '请输入文章作者' },
      { field: 'introduction', label: '文章简介', kind: 'input', placeholder: '请输入文章简介' },
      { field: 'picUrl', label: '文章封面', kind: 'input' },
      { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { min: 0, precision: 0, controlsPosition: 'right' } },
      { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
      { field: 'recommendHot', label: '是否热门', kind: 'dictRadio', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool' },
      { field: 'recommendBanner', label: '是否轮播图', kind: 'dictRadio', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, valueType: 'bool' },
      { field: 'spuId', label: '商品关联', kind: 'input' },
      { field: 'content', label: '文章内容', kind: 'input' },
    ],
    rules: {
      categoryId: [{ required: true, message: '分类id不能为空', trigger: 'blur' }],
      title: [{ required: true, message: '文章标题不能为空', trigger: 'blur' }],
      picUrl: [{ required: true, message: '文章封面图片地址不能为空', trigger: 'blur' }],
      sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
      status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
      // 0 (no product) passes: the link is optional, the rule only demands a value.
      spuId: [{ required: true, message: '商品关联id不能为空', trigger: 'blur' }],
      recommendHot: [{ required: true, message: '是否热门(小程序)不能为空', trigger: 'blur' }],
      recommendBanner: [{ required: true, message: '是否轮播图(小程序)不能为空', trigger: 'blur' }],
      content: [{ required: true, message: '文章内容不能为空', trigger: 'blur' }],
    },
  }
}
