// Data bridges against the exam room: a new type starts its configuration afresh, and a type
// without a form saves {}.

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  action,
  formDialog,
  logMark,
  nextRequest,
  toast,
  typeInto,
  openListPage,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

const openList = (path, pagePath) => openListPage(suite, path, pagePath)

async function newBridge(page, name, type) {
  await action(page, 'create').click()
  const dialog = formDialog(page)
  await dialog.waitFor({ timeout: PAGE_WAIT_MS })
  await typeInto(page, 'name', name)
  await dialog.locator(`[data-type="${type}"]`).click()
  return dialog
}

test('a bridge switched from HTTP to Kafka sends only the Kafka settings; a TCP bridge saves {}', async () => {
  const { context, page } = await openList('/iot/rule/databridge', '/iot/data-bridge/page')
  try {
    const dialog = await newBridge(page, '实训数据推送', 1)
    await dialog.locator('[data-field="url-rest"]').fill('hooks.example.edu.cn/iot')
    await dialog.locator('[data-type="32"]').click()
    const kafka = dialog.locator('[data-bridge-config="32"]')
    await kafka.locator('[data-field="config.bootstrapServers"] input').fill('kafka.lab:9092')
    await kafka.locator('[data-field="config.username"] input').fill('iot')
    await kafka.locator('[data-field="config.password"] input').fill('kafka-secret')
    await kafka.locator('[data-field="config.topic"] input').fill('lab-telemetry')
    await shoot(page, 'iot-data-bridge-kafka')
    const mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/iot/data-bridge/create', mark)
    assert.equal(created.body.type, 32)
    assert.deepEqual(created.body.config, {
      type: '32', bootstrapServers: 'kafka.lab:9092', username: 'iot', password: 'kafka-secret', ssl: false, topic: 'lab-telemetry',
    })
    await toast(page, '新增成功')

    await dialog.waitFor({ state: 'hidden', timeout: PAGE_WAIT_MS })
    const tcp = await newBridge(page, '实训 TCP 转发', 2)
    const tcpMark = logMark(suite.room)
    await tcp.locator('[data-action="submit"]').click()
    const tcpCreated = await nextRequest(suite.room, 'POST', '/iot/data-bridge/create', tcpMark)
    assert.equal(tcpCreated.body.type, 2)
    assert.deepEqual(tcpCreated.body.config, {})
  } finally {
    await context.close()
  }
})
