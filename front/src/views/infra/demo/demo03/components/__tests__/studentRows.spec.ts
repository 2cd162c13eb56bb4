import { describe, expect, it } from 'vitest'
import { nextTick, ref } from 'vue'

import { richTextPlain } from '@/utils/richText'

import { demo03StudentList } from '../../student'
import { gradeFieldError } from '../gradeRules'
import { useStudentRows } from '../useStudentRows'

/** A load whose replies the test lets arrive in its own order. */
function pendingLoads() {
  const pending = new Map<number, (rows: string[]) => void>()
  const load = (id: number | string) => new Promise<string[]>((resolve) => pending.set(Number(id), resolve))
  return { load, reply: (id: number, rows: string[]) => pending.get(id)!(rows) }
}

const settle = async () => {
  await nextTick()
  await Promise.resolve()
  await nextTick()
}

describe('the sub-records of the student being edited', () => {
  it('drops a late reply for a student no longer current', async () => {
    const studentId = ref<number | undefined>(1)
    const { load, reply } = pendingLoads()
    const { data, loading } = useStudentRows<string[]>(studentId, () => [], load)
    studentId.value = undefined
    await settle()
    studentId.value = 2
    await settle()
    reply(2, ['Linux 操作系统'])
    await settle()
    reply(1, ['Java 程序设计'])
    await settle()
    expect(data.value).toEqual(['Linux 操作系统'])
    expect(loading.value).toBe(false)
  })

  it('keeps loading while the current student is still on its way', async () => {
    const studentId = ref<number | undefined>(1)
    const { load, reply } = pendingLoads()
    const { data, loading } = useStudentRows<string[]>(studentId, () => [], load)
    studentId.value = 2
    await settle()
    reply(1, ['Java 程序设计'])
    await settle()
    expect(data.value).toEqual([])
    expect(loading.value).toBe(true)
    reply(2, ['Web 前端开发'])
    await settle()
    expect(data.value).toEqual(['Web 前端开发'])
    expect(loading.value).toBe(false)
  })

  it('starts empty without a student and takes an empty reply as nothing', async () => {
    const studentId = ref<number | undefined>(undefined)
    const loaded: number[] = []
    const { data } = useStudentRows<string[] | null>(studentId, () => null, async (id) => {
      loaded.push(Number(id))
      return null
    })
    expect(data.value).toBeNull()
    studentId.value = 5
    await settle()
    expect(loaded).toEqual([5])
    expect(data.value).toBeNull()
  })
})

describe('the optional class of a student', () => {
  it.each([
    [{ name: '', teacher: '' }, undefined, undefined],
    [{ name: '软件技术 2401 班', teacher: '王建国' }, undefined, undefined],
    [{ name: '软件技术 2401 班', teacher: '' }, undefined, '班主任不能为空'],
    [{ name: '', teacher: '王建国' }, '名字不能为空', undefined],
    [{ name: '  ', teacher: '   ' }, undefined, undefined],
  ])('%j: name %s, teacher %s', (grade, nameError, teacherError) => {
    expect(gradeFieldError(grade, 'name')).toBe(nameError)
    expect(gradeFieldError(grade, 'teacher')).toBe(teacherError)
  })
})

describe('the student list', () => {
  const description = demo03StudentList.columns.find((column) => column.field === 'description')!

  it.each([
    ['<p>软件技术 2401 班学生</p>', '软件技术 2401 班学生'],
    ['<p>Linux&nbsp;运维</p><p><br></p>', 'Linux 运维'],
    ['', ''],
    [null, ''],
  ])('shows the introduction %j as %j', (html, text) => {
    expect(description.formatter!({} as never, html)).toBe(text)
    expect(richTextPlain(html)).toBe(text)
  })
})
