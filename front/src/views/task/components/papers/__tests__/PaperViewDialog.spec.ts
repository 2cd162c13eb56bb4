// The paper view renders question HTML through the sanitiser and shows a failed load.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage } from 'element-plus'
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest'

import { PaperApi } from '@/api/exam/taskPaper'
import { ServerReplyError } from '@/config/axios'
import { loadSanitizer, setupDompurify } from '@/plugins/dompurify'

import PaperViewDialog from '../PaperViewDialog.vue'

async function openView(id: string | undefined) {
  const wrapper = mount(PaperViewDialog, {
    attachTo: document.body,
    global: { plugins: [{ install: setupDompurify }], stubs: { Icon: true } },
  })
  await (wrapper.vm as unknown as { open: (id?: string) => Promise<void> }).open(id)
  await flushPromises()
  return wrapper
}

beforeAll(async () => {
  await loadSanitizer()
})

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('paper view dialog', () => {
  it('shows question HTML without handlers or scripts', async () => {
    vi.spyOn(PaperApi, 'getPaperDetailByTaskId').mockResolvedValue({
      examQuestionList: [
        { subjectName: '选择题', content: '<p>题干<img src="x" onerror="alert(1)"><script>alert(2)</script></p>', answerList: [{ content: '<b>甲</b>', isRight: '0' }] },
      ],
      educationPaperSchemeList: [{ spName: '选择题', quScores: 2, subtotalScore: 10 }],
    })
    await openView('P201')
    const dialog = document.querySelector('.paper-view-dialog') as HTMLElement
    expect(dialog.querySelector('.paper-view__id')?.textContent).toBe('试卷ID：P201')
    expect(dialog.querySelector('.paper-view__heading')?.textContent).toBe('选择题 （每小题 2.0 分，共 10.0 分） ')
    const content = dialog.querySelector('.paper-view__content') as HTMLElement
    expect(content.querySelector('img')?.hasAttribute('onerror')).toBe(false)
    expect(content.querySelector('script')).toBeNull()
    expect(dialog.querySelector('.paper-view__option--right')?.textContent?.trim()).toBe('A. 甲')
  })

  it('names a missing paper id and shows a failed load', async () => {
    const error = vi.spyOn(ElMessage, 'error').mockImplementation(() => ({ close: () => undefined }) as never)
    const detail = vi.spyOn(PaperApi, 'getPaperDetailByTaskId').mockRejectedValue(new ServerReplyError('error', 404, '试卷不存在'))
    await openView(undefined)
    expect(document.querySelector('.paper-view__id')?.textContent).toBe('试卷ID：未提供试卷ID')
    expect(detail).not.toHaveBeenCalled()
    document.body.innerHTML = ''
    await openView('P9')
    expect(error).toHaveBeenCalledWith('获取试卷详情失败: 试卷不存在')
  })
})
