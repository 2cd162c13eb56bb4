// The product picker's warnings.
export const SPU_SELECT_TEXTS = {
  otherChosen: '你已选择商品请先取消',
  productFirst: '请先选择商品再选择相应的规格！！！',
  noProduct: '没有选择任何商品',
  noSku: '没有选择任何商品属性',
} as const
