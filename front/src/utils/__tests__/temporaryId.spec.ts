import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it } from 'vitest'

import { useExamStore } from '@/store/modules/exam'

import {
  generateTemporaryId,
  getTemporaryId,
  removeTemporaryId,
  setTemporaryId,
} from '../temporaryId'

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
})

describe('temporary id', () => {
  it('is 16 hexadecimal digits and differs between attempts', () => {
    const ids = Array.from({ length: 20 }, generateTemporaryId)
    for (const id of ids) expect(id).toMatch(/^[0-9a-f]{16}$/)
    expect(new Set(ids).size).toBe(ids.length)
  })

  it('is null when neither key is set', () => {
    expect(getTemporaryId()).toBeNull()
    useExamStore().isBackPcExam = true
    expect(getTemporaryId()).toBeNull()
  })

  it('is the server id of a resumed exam while isBackPcExam is set, else this PC one', () => {
    setTemporaryId('aaaaaaaaaaaaaaaa')
    expect(getTemporaryId()).toBe('aaaaaaaaaaaaaaaa')
    const exam = useExamStore()
    exam.isBackPcExam = true
    expect(getTemporaryId()).toBeNull()
    localStorage.setItem('temporaryIdForPcExam', 'bbbbbbbbbbbbbbbb')
    expect(getTemporaryId()).toBe('bbbbbbbbbbbbbbbb')
    exam.isBackPcExam = false
    expect(getTemporaryId()).toBe('aaaaaaaaaaaaaaaa')
  })

  it('is forgotten at sign-out', () => {
    setTemporaryId('cccccccccccccccc')
    removeTemporaryId()
    expect(getTemporaryId()).toBeNull()
  })
})
