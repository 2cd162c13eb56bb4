// The panels' list editor: "添加" appends a copy of the empty item until the limit is reached,
// one item left offers no delete mark, and the list is changed in place.

import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { h } from 'vue'
import SortableList from 'vuedraggable'

import Draggable from '../Draggable/index.vue'
import { canAddItem, limitText } from '../Draggable/listLimit'

describe('canAddItem', () => {
  it.each([
    [0, 0, true],
    [50, 0, true],
    [2, 3, true],
    [3, 3, false],
    [4, 3, false],
    [0, 1, true],
    [1, 1, false],
  ])('%i items with limit %i: %s', (count, limit, addable) => {
    expect(canAddItem(count, limit)).toBe(addable)
  })

  it('names the limit in the tooltip', () => {
    expect(limitText(5)).toBe('最多添加5个')
  })
})

function mountList(list: { text: string }[], limit = 0) {
  return mount(Draggable, {
    props: { modelValue: list, emptyItem: { text: '新' }, limit },
    slots: { default: ({ element }: { element: unknown }) => h('span', { class: 'item-text' }, (element as { text: string }).text) },
    global: { stubs: { Icon: { props: ['icon'], template: '<i :data-icon="icon"><slot /></i>' } } },
  })
}

describe('Draggable', () => {
  it('appends a deep copy of the empty item; changing it leaves the template alone', async () => {
    const list = [{ text: 'a' }]
    const wrapper = mountList(list)
    await wrapper.find('[data-action="add-item"]').trigger('click')
    await wrapper.find('[data-action="add-item"]').trigger('click')
    expect(list.map((item) => item.text)).toEqual(['a', '新', '新'])
    list[1]!.text = '改'
    expect(list[2]!.text).toBe('新')
    expect(wrapper.props('emptyItem')).toEqual({ text: '新' })
  })

  it.each([
    [1, 0, false, false],
    [2, 0, true, false],
    [2, 2, true, true],
    [1, 2, false, false],
  ])('%i items, limit %i: delete marks %s, add disabled %s', async (count, limit, deletable, full) => {
    const list = Array.from({ length: count }, (_, i) => ({ text: String(i) }))
    const wrapper = mountList(list, limit)
    expect(wrapper.findAll('[data-action="delete-item"]')).toHaveLength(deletable ? count : 0)
    expect(wrapper.find('[data-action="add-item"]').attributes('disabled')).toBe(full ? '' : undefined)
    await wrapper.find('[data-action="add-item"]').trigger('click')
    expect(list).toHaveLength(full ? count : count + 1)
  })

  it('removes the item whose delete mark is clicked', async () => {
    const list = [{ text: 'a' }, { text: 'b' }, { text: 'c' }]
    const wrapper = mountList(list)
    await wrapper.findAll('[data-action="delete-item"]')[1]!.trigger('click')
    expect(list.map((item) => item.text)).toEqual(['a', 'c'])
    expect(wrapper.findAll('.item-text').map((item) => item.text())).toEqual(['a', 'c'])
  })

  it('a card dragged to another place takes its item along', async () => {
    const list = [{ text: 'a' }, { text: 'b' }, { text: 'c' }]
    const wrapper = mountList(list)
    // vuedraggable reports the move after moving the card's key.
    // Matched by name, the editor itself (Draggable) would be found too.
    const sortable = wrapper.findAllComponents(SortableList).find((component) => component.vm.$options.name === 'draggable')
    sortable!.vm.$emit('change', { moved: { element: 1, oldIndex: 0, newIndex: 2 } })
    await wrapper.vm.$nextTick()
    expect(list.map((item) => item.text)).toEqual(['b', 'c', 'a'])
  })
})
