import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { useExamStore } from '@/store/modules/exam'

import {
  formatAppCheckResult,
  formatExamQuestions,
  formatWarnInfo,
  paperTextHtml,
} from '../paperText'
import type { ExamQuestion, SchemeRecord } from '../workspace/types'

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
})

const block = (n: number, body: string, options = '') =>
  '<div style="margin-bottom:24px;">' +
  `<div style="font-weight:bold;font-size:16px;">题目${n}：</div>` +
  `<div style="margin:8px 0;padding-left:16px;white-space:pre-wrap;">${body}</div>` +
  `<div style="padding-left:16px;">${options}</div>` +
  '</div>'

describe('formatWarnInfo', () => {
  it.each([
    ['empty text', ''],
    ['nothing', undefined],
    ['null', null],
    ['a list', [1, 2]],
  ])('gives 暂无数据 for %s', (_case, text) => {
    expect(formatWarnInfo(text)).toBe('暂无数据')
  })

  it.each([
    ['a text without markers', 'a < b && c > d\n第二行', 'a &lt; b &amp;&amp; c &gt; d\n第二行'],
    ['a marker without a number', '题目: x', '题目: x'],
    ['a marker alone', '题目 1:', '题目 1:'],
  ])('shows %s whole, escaped, pre-formatted', (_case, text, escaped) => {
    expect(formatWarnInfo(text)).toBe(`<pre style="white-space:pre-wrap;">${escaped}</pre>`)
  })

  it('makes one block per question with bold option marks', () => {
    const text = '题目 1:\n内容: 下列哪个是<b>输入</b>设备？\n答案选项:\nA. 键盘\nB. 显示器\n\n题目 2:\n内容: 编写程序\n'
    expect(formatWarnInfo(text)).toBe(
      block(1, '下列哪个是输入设备？', '<b>A.</b> 键盘<br><b>B.</b> 显示器') + '<hr>' + block(2, '编写程序'),
    )
  })

  it('keeps paragraphs and breaks as single line breaks and drops other tags', () => {
    const text = '题目1 :内容:<p>第一段</p><p></p><br><p>第二段<img src=x onerror=alert(1)></p>'
    expect(formatWarnInfo(text)).toBe(block(1, '第一段\n第二段'))
  })

  it('numbers the pieces from 1 whatever the markers say', () => {
    const html = formatWarnInfo('题目 7: a 题目 3: b')
    expect(html).toContain('题目1：')
    expect(html).toContain('题目2：')
    expect(html).not.toContain('题目7')
  })
})

const schemes: SchemeRecord[] = [
  { schemeId: 's2', spName: '编程题', quTitle: '编程', sort: 2, quNumbers: 1, subtotalScore: 10 },
  { schemeId: 's1', spName: '选择题', quTitle: '单选', sort: 1, quNumbers: 2, subtotalScore: 10 },
]
const questions: ExamQuestion[] = [
  { quId: 'q3', schemeId: 's2', subjectName: '编程题', content: '  写一个程序  ' },
  {
    quId: 'q1',
    schemeId: 's1',
    subjectName: '选择题',
    content: '1+1=?',
    answerList: [
      { answerId: 'a', content: '1' },
      { answerId: 'b', content: '2' },
      { answerId: 'c', content: '3' },
    ],
  },
]
const PAPER_TEXT =
  '题目 1:\n内容: 1+1=?\n答案选项:\nA. 1\nB. 2\nC. 3\n' + '\n' + '题目 2:\n内容: 写一个程序\n'

describe('formatExamQuestions', () => {
  it('writes the questions in section order, choices with lettered options', () => {
    expect(formatExamQuestions(questions, schemes)).toBe(PAPER_TEXT)
  })

  it('takes the JSON text of a list', () => {
    expect(formatExamQuestions(JSON.stringify(questions), schemes)).toBe(PAPER_TEXT)
  })

  it('reads the schemes from the exam store by default', () => {
    useExamStore().setEducationPaperSchemeList(schemes)
    expect(formatExamQuestions(questions)).toBe(PAPER_TEXT)
  })

  it('keeps the list order when the sections hold none of the questions', () => {
    expect(formatExamQuestions(questions, [])).toBe(
      '题目 1:\n内容: 写一个程序\n' + '\n' + '题目 2:\n内容: 1+1=?\n答案选项:\nA. 1\nB. 2\nC. 3\n',
    )
  })

  it.each([
    ['nothing', undefined, '暂无试题数据'],
    ['null', null, '暂无试题数据'],
    ['an empty list', [], '暂无试题数据'],
    ['the text of an empty list', '[]', '暂无试题数据'],
    ['a text that is not JSON', '题目 1: 已是试卷文本', '题目 1: 已是试卷文本'],
    ['the JSON text of an object', '{"a":1}', '{"a":1}'],
    ['a list the sections cannot read', [null], '暂无试题数据'],
  ])('gives the right text for %s', (_case, list, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    expect(formatExamQuestions(list, schemes)).toBe(text)
  })

  it('round-trips through formatWarnInfo into one block per question', () => {
    expect(formatWarnInfo(formatExamQuestions(questions, schemes))).toBe(
      block(1, '1+1=?', '<b>A.</b> 1<br><b>B.</b> 2<br><b>C.</b> 3') + '<hr>' + block(2, '写一个程序'),
    )
  })
})

describe('paperTextHtml', () => {
  it('takes the paper as text or, after the score details, as a question list', () => {
    useExamStore().setEducationPaperSchemeList(schemes)
    const fromText = paperTextHtml(PAPER_TEXT)
    expect(paperTextHtml(questions)).toBe(fromText)
    expect(fromText).toContain('题目2：')
  })
})

describe('formatAppCheckResult', () => {
  it.each([
    ['every program there', '["WPS:True","Dev-C++:True"]', 'allPass'],
    ['an empty list', '[]', 'allPass'],
    ['other states are ignored', '["WPS:false","Edge:Unknown","Navicat"]', 'allPass'],
    ['one missing', '["WPS:True","Photoshop:False"]', '<span style="color:red;">未安装：Photoshop</span>'],
    [
      'several missing, in order',
      '["Dev-C++:False","WPS:True","Navicat Premium:False"]',
      '<span style="color:red;">未安装：Dev-C++、Navicat Premium</span>',
    ],
  ])('%s', (_case, data, result) => {
    expect(formatAppCheckResult(data)).toBe(result)
  })

  it('escapes the names, which come from the PC', () => {
    const result = formatAppCheckResult(JSON.stringify(['<img src=x onerror=alert(1)>:False', 'A&B "x":False']))
    expect(result).toBe(
      '<span style="color:red;">未安装：&lt;img src=x onerror=alert(1)&gt;、A&amp;B &quot;x&quot;</span>',
    )
  })

  it.each([
    ['not JSON', 'WPS:False'],
    ['not a list', '{"WPS":"False"}'],
  ])('refuses a reply that is %s', (_case, data) => {
    expect(() => formatAppCheckResult(data)).toThrow('环境检测结果')
  })
})
