// The choices the instance and task lists' filters offer: categories, process definitions, users.
import { onMounted, ref } from 'vue'

import { CategoryApi } from '@/api/bpm/category'
import { getSimpleProcessDefinitionList } from '@/api/bpm/definition'
import type { ProcessDefinitionSimpleVO } from '@/api/bpm/definition'
import { getSimpleUserList } from '@/api/system/user'
import type { FieldOption } from '@/components/CrudList/types'

/** Options read once the page mounts; until then (or after a failed read) the list is empty. */
function useOptions(read: () => Promise<FieldOption[]>) {
  const options = ref<FieldOption[]>([])
  onMounted(async () => {
    options.value = await read()
  })
  return () => options.value
}

/** Categories by code, for the "流程分类" filters. */
export function useCategoryOptions() {
  return useOptions(async () => (await CategoryApi.getCategorySimpleList()).map((c) => ({ label: c.name, value: c.code })))
}

/** Process definitions, one per key, valued as `pick` says (the key or the id). */
export function useDefinitionOptions(pick: (definition: ProcessDefinitionSimpleVO) => string | number = (d) => d.key) {
  return useOptions(async () => (await getSimpleProcessDefinitionList()).map((d) => ({ label: d.name, value: pick(d) })))
}

/** Users by id, for the "发起人" filters. */
export function useUserOptions() {
  return useOptions(async () => (await getSimpleUserList()).map((u) => ({ label: u.nickname, value: u.id })))
}
