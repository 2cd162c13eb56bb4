// The magic-cube grid as a user drives it: the first click starts an area, hovering spans it,
// crossing a placed area (or hovering one) abandons it, and the second click gives the area.

import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'

import type { MagicCubeArea } from '../../magicCube'
import MagicCubeEditor from '../MagicCubeEditor/index.vue'

type Step = ['click' | 'hover', string] | ['hoverArea', number]

const PLACED: MagicCubeArea = { left: 2, top: 0, right: 3, bottom: 1, width: 2, height: 2 }

function mountGrid(placed: MagicCubeArea[] = []) {
  return mount(MagicCubeEditor, { props: { modelValue: placed }, global: { stubs: { Icon: true } } })
}

async function run(wrapper: ReturnType<typeof mountGrid>, steps: Step[]) {
  for (const [action, target] of steps) {
    if (action === 'hoverArea') await wrapper.find(`[data-area="${target}"]`).trigger('mouseenter')
    else await wrapper.find(`[data-cell="${target}"]`).trigger(action === 'click' ? 'click' : 'mouseenter')
  }
}

const activeCells = (wrapper: ReturnType<typeof mountGrid>) =>
  wrapper.findAll('.magic-cube-editor__cell.is-active').map((cell) => cell.attributes('data-cell'))

describe('MagicCubeEditor', () => {
  it.each<[string, Step[], string[], MagicCubeArea | undefined]>([
    ['a first click starts an area at that cell', [['click', '1-1']], ['1-1'], undefined],
    ['hovering spans the rectangle from the start cell', [['click', '1-1'], ['hover', '2-0']], ['1-0', '1-1', '2-0', '2-1'], undefined],
    [
      'the second click gives the area spanned by the two cells',
      [['click', '3-1'], ['hover', '2-0'], ['click', '2-0']],
      [],
      { left: 0, top: 2, right: 1, bottom: 3, width: 2, height: 2 },
    ],
    ['hovering across a placed area abandons the area', [['click', '0-0'], ['hover', '0-3']], [], undefined],
    ['after abandoning, the next click starts afresh', [['click', '0-0'], ['hover', '0-3'], ['click', '3-0']], ['3-0'], undefined],
    ['hovering a placed area ends a started area', [['click', '2-0'], ['hoverArea', 0]], [], undefined],
    [
      'a second click whose rectangle holds a placed area gives nothing',
      [['click', '2-1'], ['click', '0-3']],
      [],
      undefined,
    ],
  ])('%s', async (_name, steps, marked, given) => {
    const wrapper = mountGrid([PLACED])
    await run(wrapper, steps)
    expect(activeCells(wrapper).sort()).toEqual([...marked].sort())
    const updates = wrapper.emitted('update:modelValue') ?? []
    if (given === undefined) {
      expect(updates).toEqual([])
    } else {
      expect(updates.at(-1)?.[0]).toEqual([PLACED, given])
      expect(wrapper.emitted('hotAreaSelected')?.at(-1)).toEqual([given, 1])
    }
  })

  it('selects a placed area on click and removes it with its delete mark', async () => {
    const other: MagicCubeArea = { left: 0, top: 3, right: 0, bottom: 3, width: 1, height: 1 }
    const wrapper = mountGrid([PLACED, other])
    expect(wrapper.find('[data-action="delete-area"]').exists()).toBe(false)
    await wrapper.find('[data-area="1"]').trigger('click')
    expect(wrapper.emitted('hotAreaSelected')?.at(-1)).toEqual([other, 1])
    await wrapper.find('[data-area="1"] [data-action="delete-area"]').trigger('click')
    expect(wrapper.emitted('update:modelValue')?.at(-1)?.[0]).toEqual([PLACED])
  })

  it('draws areas at the cube size times their cells, labelled width × height', () => {
    const wrapper = mount(MagicCubeEditor, { props: { modelValue: [PLACED], cubeSize: 38, rows: 1, cols: 6 }, global: { stubs: { Icon: true } } })
    const area = wrapper.find('[data-area="0"]')
    expect(area.attributes('style')).toContain('left: 76px')
    expect(area.attributes('style')).toContain('width: 76px')
    expect(area.text()).toBe('2×2')
    expect(wrapper.findAll('[data-cell]')).toHaveLength(6)
  })
})
