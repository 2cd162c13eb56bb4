import { describe, expect, it, vi } from 'vitest'

import type { WrongQuestion } from '@/api/exam/wrongBook'

import {
  answerCell,
  fullContentText,
  isDownloadableAnswer,
  isLongContent,
  shortContentText,
} from '../questionText'

describe('the content text', () => {
  it.each<[string, WrongQuestion, string]>([
    ['contentText first', { contentText: '<p>甲</p>', content: '乙' }, '甲'],
    ['else content', { content: '<b>乙</b>' }, '乙'],
    ['else a fixed text', {}, '无内容'],
    [
      'a choice question with options as JSON text',
      { subjectName: '单选题', contentText: '<p>问</p>', answerList: '[{"content":"<i>一</i>"},{"content":"二"}]' },
      '问\n\n选项：\nA. 一\nB. 二',
    ],
    [
      'a choice question with an option list',
      { subjectName: '多选', content: '问', answerList: [{ content: 'x' }, { content: 'y' }, { content: 'z' }] },
      '问\n\n选项：\nA. x\nB. y\nC. z',
    ],
    ['options of a question that is no choice are left out', { subjectName: '文字', content: '问', answerList: [{ content: 'x' }] }, '问'],
    ['a choice question without options', { subjectName: '选择题', content: '问', answerList: [] }, '问'],
  ])('%s', (_name, record, expected) => {
    expect(fullContentText(record)).toBe(expected)
  })

  it('takes unreadable option text as no options', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(fullContentText({ subjectName: '单选题', content: '问', answerList: '[oops' })).toBe('问')
    vi.restoreAllMocks()
  })

  it.each([
    ['50 characters stay whole', '字'.repeat(50), '字'.repeat(50), false],
    ['51 characters show 50 and "..."', '字'.repeat(51), `${'字'.repeat(50)}...`, true],
    ['line breaks become blanks', 'a\nb\r\nc', 'a b c', false],
  ])('short form: %s', (_name, full, short, long) => {
    expect(shortContentText(full)).toBe(short)
    expect(isLongContent(full)).toBe(long)
  })
})

describe('answers', () => {
  it.each([
    ['http://x/a', true],
    ['a/b', true],
    ['答案.pdf', true],
    ['x.docx', true],
    ['p.jpeg', true],
    ['B', false],
    ['for (i = 1; i <= n; i++) sum += i;', false],
    ['', false],
  ])('%j downloadable: %s', (answer, expected) => {
    expect(isDownloadableAnswer(answer)).toBe(expected)
  })

  it.each<[string, WrongQuestion, ReturnType<typeof answerCell>]>([
    ['a choice answer as text', { subjectName: '单选题', answer: 'B' }, { kind: 'text', text: 'B' }],
    ['a choice question without answer', { subjectName: '单选题' }, { kind: 'text', text: '/' }],
    ['a file as download', { subjectName: '文字', answer: 'http://s/a.docx' }, { kind: 'download', url: 'http://s/a.docx' }],
    ['other text as text', { subjectName: '编程题', answer: 'sum += i;' }, { kind: 'text', text: 'sum += i;' }],
    ['nothing as "/"', { subjectName: '编程题', answer: null }, { kind: 'text', text: '/' }],
  ])('%s', (_name, record, expected) => {
    expect(answerCell(record)).toEqual(expected)
  })
})
