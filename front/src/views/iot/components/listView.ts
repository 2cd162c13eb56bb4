// The card/table switch of the product, device and plugin lists: cards first; the address may ask
// for the table (?view=list), so that a link can open the table directly.

import { ref } from 'vue'
import { useRoute } from 'vue-router'

export type ListView = 'card' | 'list'

export function useListView() {
  const route = useRoute()
  return ref<ListView>(route.query.view === 'list' ? 'list' : 'card')
}
