// The writing page of the mail window against the exam room's judge: checks before sending,
// the answers each action records (in order), a failed "发送" retried as a whole, and a mail
// refused while the main window shows a question of another subject.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import {
  EMAIL_POST_PATH,
  SCREENSHOT_DIR,
  emailPosts,
  judgeRecord,
  logMark,
  postedPairs,
  startMailRig,
  waitForPosts,
  waitForToast,
} from './mailWindow.mjs'

let rig

before(async () => {
  rig = await startMailRig()
})
after(async () => {
  await rig?.stop()
})

async function openWriting(overrides) {
  const opened = await rig.openMail(overrides)
  await opened.page.locator('[data-folder="write"]').click()
  return opened
}

const field = (page, name) => page.locator(`[data-field="${name}"]`)
const action = (page, name) => page.locator(`[data-action="${name}"]`).first()

async function attachmentRows(page) {
  const rows = await page.locator('[data-test="attachment"]').allTextContents()
  return rows.map((row) => row.trim())
}

async function fillMail(page, { recipient, subject, content }) {
  await field(page, 'recipient').fill(recipient)
  await field(page, 'subject').fill(subject)
  await field(page, 'content').fill(content)
}

async function assertFormCleared(page) {
  for (const name of ['recipient', 'subject', 'content']) assert.equal(await field(page, name).inputValue(), '')
  assert.equal(await field(page, 'cc').count(), 0, 'the copy row is hidden again')
  assert.equal(await field(page, 'bcc').count(), 0, 'the blind-copy row is hidden again')
  assert.equal(await page.locator('[data-test="attachment"]').count(), 0)
}

describe('"发送"', () => {
  it('warns of each missing field in turn, then records the mail field by field', async () => {
    const { page, context } = await openWriting()
    const mark = logMark(rig.room)

    await action(page, 'send').click()
    await waitForToast(page, '请输入收件人')
    await field(page, 'recipient').fill('   ')
    await action(page, 'send').click()
    await field(page, 'recipient').fill('lecture@example.edu.cn')
    await action(page, 'send').click()
    await waitForToast(page, '请输入邮件主题')
    await field(page, 'subject').fill('讲座邀请')
    await action(page, 'send').click()
    await waitForToast(page, '请输入邮件正文')
    assert.deepEqual(postedPairs(rig.room, mark), [], 'a warning records nothing')

    await field(page, 'content').fill('诚邀您来校讲座')
    await page.locator('[data-test="toggle-cc"]').click()
    await field(page, 'cc').fill('office@example.edu.cn')
    await page.locator('[data-test="file-picker"]').setInputFiles([
      { name: '议程.txt', mimeType: 'text/plain', buffer: Buffer.from('09:00 开场') },
      { name: 'poster.png', mimeType: 'image/png', buffer: Buffer.alloc(2048) },
    ])
    await waitForToast(page, '已添加 2 个附件')
    assert.deepEqual(await attachmentRows(page), ['议程.txt(0.00MB)删除', 'poster.png(0.00MB)删除'])
    await page.screenshot({ path: `${SCREENSHOT_DIR}write-before-send.png` })

    await action(page, 'send').click()
    await waitForToast(page, '邮件发送成功！')
    const sent = [
      ['email_write_recipient', 'lecture@example.edu.cn'],
      ['email_write_subject', '讲座邀请'],
      ['email_write_content', '诚邀您来校讲座'],
      ['email_write_cc', 'office@example.edu.cn'],
      ['email_write_attachments', '议程.txt, poster.png'],
    ]
    assert.deepEqual(postedPairs(rig.room, mark), sent)
    const record = await judgeRecord(rig)
    assert.deepEqual(record.history.slice(-sent.length).map((entry) => [entry.key, entry.value]), sent)
    assert.equal(record.questionId, rig.mailQuestion.quId)
    await assertFormCleared(page)
    await context.close()
  })

  it('shows a failed record, keeps the mail, and re-records every field on "重试"', async () => {
    const { page, context } = await openWriting()
    await fillMail(page, { recipient: 'lecture@example.edu.cn', subject: '讲座邀请', content: '第二封' })
    // The recipient goes through; the judge refuses the subject.
    rig.room.judge.faults.add({ path: EMAIL_POST_PATH, method: 'POST', times: 1, action: { kind: 'delay', ms: 0 } })
    rig.room.judge.faults.add({ path: EMAIL_POST_PATH, method: 'POST', times: 1, action: { kind: 'status', status: 503 } })
    const mark = logMark(rig.room)

    await action(page, 'send').click()
    const failure = page.locator('[data-test="action-failure"]')
    await failure.waitFor()
    assert.match(await failure.innerText(), /^邮件发送失败：作答未能记录到本机评分服务/)
    assert.deepEqual(postedPairs(rig.room, mark), [
      ['email_write_recipient', 'lecture@example.edu.cn'],
      ['email_write_subject', '讲座邀请'],
    ], 'nothing after the refused field is posted')
    assert.equal(await page.locator('.el-message__content', { hasText: '邮件发送成功！' }).count(), 0)
    assert.equal(await field(page, 'content').inputValue(), '第二封', 'the mail stays for the retry')
    await page.screenshot({ path: `${SCREENSHOT_DIR}write-send-failed.png` })

    const retryMark = logMark(rig.room)
    await page.locator('[data-action="retry"]').click()
    await waitForToast(page, '邮件发送成功！')
    assert.deepEqual(postedPairs(rig.room, retryMark), [
      ['email_write_recipient', 'lecture@example.edu.cn'],
      ['email_write_subject', '讲座邀请'],
      ['email_write_content', '第二封'],
    ])
    assert.equal(await failure.count(), 0)
    await assertFormCleared(page)
    await context.close()
  })
})

describe('"定时发送", "存草稿", "关闭" and the quick fill', () => {
  it('schedules the mail under the schedule keys', async () => {
    const { page, context } = await openWriting()
    const mark = logMark(rig.room)
    await field(page, 'recipient').fill('lecture@example.edu.cn')
    await action(page, 'schedule').click()
    await waitForToast(page, '请输入邮件主题')
    await fillMail(page, { recipient: 'lecture@example.edu.cn', subject: '讲座邀请', content: '明早发出' })
    await action(page, 'schedule').click()
    await waitForToast(page, '邮件已设置为定时发送！')
    assert.deepEqual(postedPairs(rig.room, mark), [
      ['email_schedule_recipient', 'lecture@example.edu.cn'],
      ['email_schedule_subject', '讲座邀请'],
      ['email_schedule_content', '明早发出'],
    ])
    await assertFormCleared(page)
    await context.close()
  })

  it('saves as draft only the fields that hold text', async () => {
    const { page, context } = await openWriting()
    const mark = logMark(rig.room)
    await action(page, 'draft').click()
    await waitForToast(page, '请至少填写一项内容')
    await field(page, 'subject').fill('讲座邀请（草稿）')
    await action(page, 'draft').click()
    await waitForToast(page, '草稿已保存！')
    assert.deepEqual(postedPairs(rig.room, mark), [['email_draft_subject', '讲座邀请（草稿）']])
    await assertFormCleared(page)
    await context.close()
  })

  it('fills the exam mail, records only its marker, and "关闭" discards it unrecorded', async () => {
    const { page, context } = await openWriting()
    const mark = logMark(rig.room)
    await action(page, 'fill').click()
    await waitForToast(page, '已填充考试要求的邮件内容！')
    await waitForPosts(rig.room, 1, mark)
    assert.deepEqual(postedPairs(rig.room, mark), [['email_write_auto_fill', 'exam_content']])
    assert.equal(await field(page, 'subject').inputValue(), '讲座邀请')
    assert.notEqual(await field(page, 'cc').inputValue(), '')
    assert.notEqual(await field(page, 'bcc').inputValue(), '')
    const [sample] = await attachmentRows(page)
    assert.match(sample, /^讲座邀请详细信息\.txt\(\d+\.\d\dKB\)删除$/)
    await page.screenshot({ path: `${SCREENSHOT_DIR}write-quick-fill.png` })

    await action(page, 'close').click()
    await waitForToast(page, '已取消邮件编辑')
    await assertFormCleared(page)
    assert.equal(emailPosts(rig.room, mark).length, 1)
    await context.close()
  })
})

describe('"创建附件"', () => {
  it('asks for a name and a text, adds the file and records its name', async () => {
    const { page, context } = await openWriting()
    const mark = logMark(rig.room)
    const prompt = page.locator('.el-message-box')
    const create = page.locator('[data-test="create-attachment"]')

    await create.click()
    await prompt.getByRole('button', { name: '取消' }).click()
    await prompt.waitFor({ state: 'hidden' })
    assert.equal(await page.locator('[data-test="attachment"]').count(), 0, 'a cancelled name adds nothing')

    await create.click()
    assert.match(await prompt.innerText(), /请输入要创建的附件文件名（例如：讲座资料.txt）/)
    await prompt.locator('input').fill('讲座资料.txt')
    await prompt.getByRole('button', { name: '确定' }).click()
    await page.locator('.el-message-box', { hasText: '请输入文件内容：' }).waitFor()
    await page.waitForFunction(() => document.querySelectorAll('.el-message-box').length === 1)
    assert.equal(await prompt.locator('input').inputValue(), '这是一个示例附件内容')
    await prompt.getByRole('button', { name: '确定' }).click()
    await waitForToast(page, '已创建并添加附件：讲座资料.txt')
    assert.deepEqual(await attachmentRows(page), ['讲座资料.txt(0.03KB)删除'])
    await waitForPosts(rig.room, 1, mark)
    assert.deepEqual(postedPairs(rig.room, mark), [['email_write_create_attachment', '讲座资料.txt']])
    await context.close()
  })
})

describe('a question of another subject in the main window', () => {
  it('records nothing and sends the student back to the mail question', async () => {
    const browserQuestion = rig.questionOf('windows网络设置')
    const { page, context } = await openWriting({
      currentQuestionId: browserQuestion.quId,
      currentQuestionQuNum: browserQuestion.quNum,
    })
    const mark = logMark(rig.room)
    await fillMail(page, { recipient: 'lecture@example.edu.cn', subject: '讲座邀请', content: '正文' })
    await action(page, 'send').click()
    const failure = page.locator('[data-test="action-failure"]')
    await failure.waitFor()
    assert.match(await failure.innerText(), /当前题目不是“邮箱”题，本次操作未记录。请回到主窗口选中本题后再操作。/)
    await waitForToast(page, '请回到主窗口选中本题后再操作')
    assert.deepEqual(rig.room.judge.log.all().filter((entry) => entry.seq > mark), [], 'nothing reached the judge')
    assert.equal(await field(page, 'recipient').inputValue(), 'lecture@example.edu.cn')
    await context.close()
  })
})
