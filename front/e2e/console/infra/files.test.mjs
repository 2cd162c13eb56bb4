// Parameters' neighbours against the exam room: what the list kit does not cover on the file,
// storage and data-source pages (uploads, copying, downloads and previews that never move the
// console's window, the master storage, the storage test through the system browser, the settings
// a storage shows, and the server's own data source kept).

import assert from 'node:assert/strict'
import { test } from 'node:test'

import { recordingClipboard } from '../support/clipboard.mjs'
import { PAGE_WAIT_MS, useConsoleSuite } from '../support/consoleSession.mjs'
import {
  chooseOption,
  confirmBox,
  failNext,
  formDialog,
  formField,
  logMark,
  nextRequest,
  rowAction,
  rowWith,
  toast,
  waitForLoaded,
  openListPage,
} from '../support/listPage.mjs'
import { shoot } from '../support/pageShots.mjs'

const suite = useConsoleSuite()

/** Opens a list page and waits for its first load. */
const openList = (route, loadPath, options) => openListPage(suite, route, loadPath, options)

/** The addresses the page handed to the system browser. */
const openedUrls = (page) => page.evaluate(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').map((call) => call.args.url))

test('uploads: nothing chosen, a second file refused, a stored file listed; a refused upload says so', async () => {
  const { context, page, lines } = await openList('/infra/file/file', '/infra/file/page')
  try {
    await shoot(page, 'infra-file')
    await page.locator('[data-action="upload"]').click()
    const dialog = formDialog(page)
    await dialog.locator('[data-action="submit"]').click()
    await toast(page, '请上传文件')

    const input = dialog.locator('input[type="file"]')
    await input.setInputFiles({ name: 'topology.png', mimeType: 'image/png', buffer: Buffer.from('png-bytes') })
    await input.setInputFiles({ name: 'second.png', mimeType: 'image/png', buffer: Buffer.from('again') })
    await toast(page, '最多只能上传一个文件！')

    let mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/infra/file/upload', mark)
    await toast(page, '新增成功')
    await nextRequest(suite.room, 'GET', '/infra/file/page', mark)
    await waitForLoaded(page, lines)
    await rowWith(page, 'topology.png').waitFor({ timeout: PAGE_WAIT_MS })

    // A refused upload: the dialog stays and says the upload failed.
    await page.locator('[data-action="upload"]').click()
    await dialog.waitFor({ timeout: PAGE_WAIT_MS })
    await input.setInputFiles({ name: 'slides.zip', mimeType: 'application/zip', buffer: Buffer.from('zip-bytes') })
    failNext(suite.room, 'POST', '/infra/file/upload', { code: 500, msg: '存储器不可用' })
    mark = logMark(suite.room)
    await dialog.locator('[data-action="submit"]').click()
    await nextRequest(suite.room, 'POST', '/infra/file/upload', mark)
    await toast(page, '上传失败，请您重新上传！')
    assert.equal(await dialog.isVisible(), true)
  } finally {
    await context.close()
  }
})

test('a file is downloaded as a file, a PDF previewed in the system browser: the console stays where it is', async () => {
  const { context, page } = await openList('/infra/file/file', '/infra/file/page')
  try {
    const address = page.url()
    const downloading = page.waitForEvent('download', { timeout: PAGE_WAIT_MS })
    await rowAction(rowWith(page, '机房座位表.txt'), 'download').click()
    const download = await downloading
    assert.equal(download.suggestedFilename(), '机房座位表.txt')
    assert.match(download.url(), /^blob:/)

    await rowAction(rowWith(page, '考试安排.pdf'), 'preview').click()
    await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').length > 0, undefined, { timeout: PAGE_WAIT_MS })
    const [opened] = await openedUrls(page)
    assert.match(opened, /^http:\/\/127\.0\.0\.1:\d+\/console-files\/[0-9a-f]{32}\//)
    assert.equal(page.url(), address)
  } finally {
    await context.close()
  }
})

for (const [available, expected] of [[true, '复制成功'], [false, '复制失败']]) {
  test(`copying a file's address ${available ? 'with' : 'without'} a clipboard says ${expected}`, async () => {
    const { context, page } = await openList('/infra/file/file', '/infra/file/page', { beforeGoto: (page) => recordingClipboard(page, { available }) })
    try {
      const row = rowWith(page, '网络拓扑图.png')
      await rowAction(row, 'copy').click()
      await toast(page, expected)
      const copied = await page.evaluate(() => window.__copied)
      if (available) {
        assert.equal(copied.length, 1)
        assert.match(copied[0], /\/console-files\/[0-9a-f]{32}\/%E7%BD%91/)
      } else assert.deepEqual(copied, [])
    } finally {
      await context.close()
    }
  })
}

test('storage: master after a question, the test file opened in the system browser, the settings follow the storage', async () => {
  const { context, page, lines } = await openList('/infra/file/file-config', '/infra/file-config/page')
  try {
    await shoot(page, 'infra-file-config')
    const ftp = rowWith(page, '教务 FTP')
    assert.equal(await rowAction(rowWith(page, '本地磁盘'), 'master').isDisabled(), true)
    await rowAction(ftp, 'master').click()
    let box = await confirmBox(page)
    const id = (await ftp.locator('td').first().textContent()).trim()
    assert.equal(box.text, `是否确认修改配置编号为"${id}"的数据项为主配置?`)
    let mark = logMark(suite.room)
    await box.press('确定')
    const master = await nextRequest(suite.room, 'PUT', '/infra/file-config/update-master', mark)
    assert.equal(master.query.get('id'), id)
    await toast(page, '修改成功')
    await nextRequest(suite.room, 'GET', '/infra/file-config/page', mark)
    await waitForLoaded(page, lines)

    mark = logMark(suite.room)
    await rowAction(rowWith(page, '实训 SFTP'), 'test').click()
    await nextRequest(suite.room, 'GET', '/infra/file-config/test', mark)
    box = await confirmBox(page)
    assert.deepEqual([box.title, box.text], ['测试上传成功', '是否要访问该文件？'])
    await box.press('确定')
    await page.waitForFunction(() => window.__KESTROVA_SHIM__.callsOf('opener|open_url').length > 0, undefined, { timeout: PAGE_WAIT_MS })
    assert.match((await openedUrls(page))[0], /\/console-files\/[0-9a-f]{32}\/test-\d+\.txt$/)

    // A new storage: FTP shows the connection mode, SFTP does not; object storage may leave the domain empty.
    await page.locator('.crud-list [data-action="create"]').click()
    const storage = formField(page, 'storage').locator('.el-select')
    await chooseOption(page, storage, 'FTP 服务器')
    for (const field of ['basePath', 'host', 'port', 'username', 'password', 'mode', 'domain']) {
      await formField(page, field).waitFor({ timeout: PAGE_WAIT_MS })
    }
    await formField(page, 'host').locator('input').fill('10.20.1.99')
    await chooseOption(page, storage, 'SFTP 服务器')
    await formField(page, 'mode').waitFor({ state: 'detached', timeout: PAGE_WAIT_MS })
    await chooseOption(page, storage, 'S3 对象存储')
    await formField(page, 'name').locator('input').fill('校园云备份')
    for (const [field, text] of [['endpoint', 'http://10.20.1.41:9000'], ['bucket', 'backup'], ['accessKey', 'ak'], ['accessSecret', 'sk']]) {
      await formField(page, field).locator('input').fill(text)
    }
    mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/infra/file-config/create', mark)
    assert.deepEqual(created.body.config, { endpoint: 'http://10.20.1.41:9000', bucket: 'backup', accessKey: 'ak', accessSecret: 'sk' })
    await toast(page, '新增成功')
  } finally {
    await context.close()
  }
})

test("the server's own data source can be neither edited nor deleted; another one is saved", async () => {
  const { context, page } = await openList('/infra/data-source-config', '/infra/data-source-config/list')
  try {
    await shoot(page, 'infra-data-source')
    const master = rowWith(page, 'kestrova_exam')
    assert.equal(await rowAction(master, 'edit').isDisabled(), true)
    assert.equal(await rowAction(master, 'delete').isDisabled(), true)
    assert.equal(await page.locator('.crud-list .pagination').count(), 0)

    await page.locator('.crud-list [data-action="create"]').click()
    await formDialog(page).locator('[data-action="submit"]').click()
    for (const text of ['数据源名称不能为空', '数据源连接不能为空', '用户名不能为空', '密码不能为空']) {
      await formDialog(page).locator('.el-form-item__error', { hasText: text }).waitFor({ timeout: PAGE_WAIT_MS })
    }
    for (const [field, text] of [['name', '图书馆库'], ['url', 'jdbc:mysql://10.20.1.60:3306/library'], ['username', 'lib'], ['password', 'lib-pw']]) {
      await formField(page, field).locator('input').fill(text)
    }
    const mark = logMark(suite.room)
    await formDialog(page).locator('[data-action="submit"]').click()
    const created = await nextRequest(suite.room, 'POST', '/infra/data-source-config/create', mark)
    assert.equal(created.body.password, 'lib-pw')
    await toast(page, '新增成功')
    await rowWith(page, '图书馆库').waitFor({ timeout: PAGE_WAIT_MS })
  } finally {
    await context.close()
  }
})
