// The group-buy records (the leader named from the page shown, a group's members in "拼团列表")
// and the bargain records' helpers ("助力列表") against the exam room.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { consoleTabs, PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import { logMark, nextRequest, rowAction, tableRows, waitForList } from '../support/listPage.mjs'

const suite = useConsoleSuite()
const openTab = consoleTabs(suite)

async function openList(route, pagePath) {
  const mark = logMark(suite.room)
  const tab = await openTab(route)
  const first = await nextRequest(suite.room, 'GET', pagePath, mark)
  await waitForList(tab.page, tab.lines)
  return { ...tab, first }
}

/** The open dialog titled `title`. */
const dialogTitled = (page, title) => page.locator('.console-dialog').filter({ has: page.locator('.console-dialog__header', { hasText: title }) })
const cells = (row) => row.locator('td').allTextContents().then((texts) => texts.map((text) => text.trim()))

test('group-buy records: the counters load first, a member names its leader, its group opens with the leader first', async () => {
  const mark = logMark(suite.room)
  const { page, close, first } = await openList('/mall/promotion/combination/record', '/promotion/combination-record/page')
  try {
    const summary = await nextRequest(suite.room, 'GET', '/promotion/combination-record/get-summary', mark)
    assert.ok(summary.seq < first.seq)
    // Rows 1–3 are one group: 小明 leads, 思雨 and 浩然同学 joined.
    const leader = await cells(tableRows(page).nth(0))
    const member = await cells(tableRows(page).nth(1))
    assert.deepEqual([leader[0], leader[2], leader[3]], ['1', '小明', '小明'])
    assert.deepEqual([member[0], member[2], member[3]], ['2', '思雨', '小明'])

    const opened = logMark(suite.room)
    await rowAction(tableRows(page).nth(1), 'group').click()
    const asked = await nextRequest(suite.room, 'GET', '/promotion/combination-record/page', opened)
    assert.equal(asked.query.get('headId'), '1')
    const dialog = dialogTitled(page, '拼团列表')
    await dialog.locator('.el-table__row').nth(2).waitFor({ timeout: PAGE_WAIT_MS })
    const roles = await dialog.locator('.el-table__row').evaluateAll((rows) => rows.map((row) => row.querySelectorAll('td')[3].textContent.trim()))
    assert.deepEqual(roles, ['团长', '团员', '团员'])
  } finally {
    await close()
  }
})

test('bargain records: " 助力 " lists the record\'s helpers with their cuts in yuan', async () => {
  const { page, close } = await openList('/mall/promotion/bargain/record', '/promotion/bargain-record/page')
  try {
    const row = tableRows(page).filter({ has: page.locator('td:first-child', { hasText: /^\s*1\s*$/ }) })
    const mark = logMark(suite.room)
    await rowAction(row, 'helps').click()
    const asked = await nextRequest(suite.room, 'GET', '/promotion/bargain-help/page', mark)
    assert.equal(asked.query.get('recordId'), '1')
    const dialog = dialogTitled(page, '助力列表')
    await dialog.locator('.el-table__row').first().waitFor({ timeout: PAGE_WAIT_MS })
    const headers = await dialog.locator('.el-table__header th').allTextContents()
    assert.deepEqual(headers.map((text) => text.trim()), ['用户编号', '用户头像', '用户昵称', '砍价金额', '助力时间'])
    const cuts = await dialog.locator('.el-table__row').evaluateAll((rows) => rows.map((row) => row.querySelectorAll('td')[3].textContent.trim()))
    assert.ok(cuts.length === 5 && cuts.every((cut) => /^\d+\.\d{2}$/.test(cut)), cuts.join(','))
  } finally {
    await close()
  }
})
