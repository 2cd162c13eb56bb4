import { describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick, reactive, ref } from 'vue'

import type { ListHandle } from '../useListQuery'
import { useSearchOnChange } from '../useListQuery'

function fakeList(): ListHandle & { handleQuery: ReturnType<typeof vi.fn> } {
  return {
    getList: vi.fn(() => Promise.resolve()),
    handleQuery: vi.fn(() => Promise.resolve()),
    queryParams: reactive<Record<string, unknown>>({ pageNo: 1, pageSize: 10, category: undefined, status: undefined }),
  }
}

/** A list ref as a page holds it: empty until the list has mounted. */
function setUp() {
  const scope = effectScope()
  const list = ref<ListHandle>()
  const handle = scope.run(() => useSearchOnChange(list, ['category', 'status']))!
  return { scope, list, handle }
}

describe('useSearchOnChange', () => {
  it('does not search when the list appears with its fields unset (the list loads by itself)', async () => {
    const { scope, list } = setUp()
    const page = fakeList()
    list.value = page
    await nextTick()
    expect(page.handleQuery).not.toHaveBeenCalled()
    scope.stop()
  })

  it.each([
    ['category', 3],
    ['status', 1],
  ])('searches once when %s changes', async (field, value) => {
    const { scope, list } = setUp()
    const page = fakeList()
    list.value = page
    await nextTick()
    page.queryParams[field] = value
    await nextTick()
    expect(page.handleQuery).toHaveBeenCalledTimes(1)
    scope.stop()
  })

  it('leaves changes made quietly (a reset) to the caller', async () => {
    const { scope, list, handle } = setUp()
    const page = fakeList()
    list.value = page
    await nextTick()
    handle.quietly(() => {
      page.queryParams.category = 2
    })
    await nextTick()
    expect(page.handleQuery).not.toHaveBeenCalled()
    scope.stop()
  })

  it('ignores fields it was not asked to follow', async () => {
    const { scope, list } = setUp()
    const page = fakeList()
    list.value = page
    await nextTick()
    page.queryParams.name = 'x'
    await nextTick()
    expect(page.handleQuery).not.toHaveBeenCalled()
    scope.stop()
  })
})
