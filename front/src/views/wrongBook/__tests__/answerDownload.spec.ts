import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { ElMessage } from '@/plugins/elementFeedback'

import { answerExtension, downloadAnswerFile, suggestedAnswerName } from '../answerDownload'

let shim: HostShim
let saveOptions: unknown[]

beforeEach(() => {
  saveOptions = []
  shim = installHostShim({
    label: 'login',
    saveDialog: (options) => {
      saveOptions.push(options)
      return 'C:\\Users\\student\\Desktop\\answer.docx'
    },
  })
  for (const kind of ['info', 'success', 'error', 'warning'] as const) {
    vi.spyOn(ElMessage, kind).mockImplementation(() => ({ close: () => undefined }) as never)
  }
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstallHostShim()
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
})

describe('the answer file extension', () => {
  it.each([
    ['http://s:48080/materials/report_answer.docx', '.docx'],
    ['http://s/a/b.PDF?x=1#top', '.PDF'],
    ['/materials/photo.v2.png', '.png'],
    // No dot at all, and a dot only outside the file part: nothing of the address is taken.
    ['http://server/answers/42', '.pdf'],
    ['http://127.0.0.1:48080/materials/answer', '.pdf'],
    ['http://s/a.b/answer', '.pdf'],
    ['http://s/file.tar gz', '.pdf'],
  ])('%s saves as %s', (address, extension) => {
    expect(answerExtension(address)).toBe(extension)
  })

  it('names the file by record id, else by the time', () => {
    expect(suggestedAnswerName(7, '.docx')).toBe('错题答案_7.docx')
    vi.spyOn(Date, 'now').mockReturnValue(1700000000000)
    expect(suggestedAnswerName(undefined, '.pdf')).toBe('错题答案_1700000000000.pdf')
  })
})

describe('downloading an answer file', () => {
  it('asks where to save, fetches the file and writes its bytes there', async () => {
    const bytes = new Uint8Array([80, 75, 3, 4])
    vi.stubGlobal('fetch', vi.fn(async () => new Response(bytes)))
    const outcome = await downloadAnswerFile('http://s/materials/report_answer.docx', 2)
    expect(outcome).toBe('saved')
    expect(saveOptions).toEqual([
      { defaultPath: '错题答案_2.docx', filters: [{ name: '答案文件', extensions: ['docx'] }] },
    ])
    expect(shim.fs.readFile('C:\\Users\\student\\Desktop\\answer.docx')).toEqual(bytes)
    expect(ElMessage.info).toHaveBeenCalledWith('开始下载答案文件...')
    expect(ElMessage.success).toHaveBeenCalledWith('答案文件下载成功！')
  })

  it('stops quietly when the dialog is cancelled', async () => {
    uninstallHostShim()
    shim = installHostShim({ label: 'login' })
    const fetcher = vi.fn()
    vi.stubGlobal('fetch', fetcher)
    expect(await downloadAnswerFile('http://s/a.pdf', 1)).toBe('cancelled')
    expect(fetcher).not.toHaveBeenCalled()
    expect(shim.callsOf('fs|write_file')).toEqual([])
  })

  it('warns when there is no address', async () => {
    expect(await downloadAnswerFile('', 1)).toBe('missing')
    expect(ElMessage.warning).toHaveBeenCalledWith('答案文件URL不存在')
    expect(shim.callsOf('dialog|save')).toEqual([])
  })

  it.each([
    ['a reply that is not OK', async () => new Response('gone', { status: 404 })],
    ['a network failure', async () => Promise.reject(new TypeError('Failed to fetch'))],
  ])('reports %s and writes nothing', async (_name, reply) => {
    vi.stubGlobal('fetch', vi.fn(reply))
    expect(await downloadAnswerFile('http://s/a.pdf', 1)).toBe('failed')
    expect(ElMessage.error).toHaveBeenCalledWith('下载答案文件失败，请检查网络连接或文件URL')
    expect(ElMessage.success).not.toHaveBeenCalled()
    expect(shim.callsOf('fs|write_file')).toEqual([])
  })
})
