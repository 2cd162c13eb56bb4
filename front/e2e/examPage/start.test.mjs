// The exam page of T101 starting as a student enters it: the doubles see the start in its order,
// the clock follows the server's pushes (also across a dropped connection), and the judge's USB
// report covers the page until it is cleared.

import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { startExamRoomSuite } from '../support/examRoomSuite.mjs'

import { STUDENT, examStorage, openExamPage, signInWithPaper, waitOrExplain } from './support/seedExam.mjs'

const env = {}
/** Every request of the three doubles in arrival order: "<double> <METHOD|WS> <path>". */
const arrivals = []

/** One list across the three doubles' logs, so that their relative order shows. */
function recordArrivals() {
  for (const name of ['server', 'agent', 'judge']) {
    const log = env.room[name].log
    const add = log.add.bind(log)
    log.add = (entry) => {
      const logged = add(entry)
      if (logged.method !== 'OPTIONS') {
        arrivals.push(`${name} ${logged.upgrade ? 'WS' : logged.method} ${logged.path}`)
      }
      return logged
    }
  }
}

before(async () => {
  Object.assign(env, await startExamRoomSuite())
  recordArrivals()
})

after(() => env.stop?.())

async function until(check, what) {
  for (let attempt = 0; attempt < 200; attempt++) {
    const value = await check()
    if (value) return value
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`timed out waiting for ${what}`)
}

/** Puts the paper parameters and session into the window's exam store, as the task list does. */
async function paperIntoStore(page, bundle) {
  await page.waitForFunction(() => document.querySelector('#app')?.__vue_app__ !== undefined)
  await page.evaluate(({ param, session }) => {
    const exam = document.querySelector('#app').__vue_app__.config.globalProperties.$pinia._s.get('exam')
    exam.setButtonEnable(param)
    exam.setExamTime(session)
  }, { param: bundle.educationPaperParam, session: bundle.educationPaperSession })
}

const examSocketOpenings = () => arrivals.filter((entry) => entry === 'server WS /infra/ws').length

describe('the start of the exam page for T101', () => {
  it('monitors, registers, downloads, starts and follows the server', async () => {
    const seeded = await signInWithPaper(env.room)
    arrivals.length = 0
    const { context, page, lines } = await openExamPage(env.browser, env.front, env.room, examStorage(env.room, seeded), {
      address: '/examPaper/infoEnter?hostLabel=exam',
    })
    try {
      // In through the entry page, as the student comes.
      await waitOrExplain(page.getByText('考生考试信息确认'), lines)
      await paperIntoStore(page, seeded.bundle)
      await page.getByRole('button', { name: '信息确认' }).click()
      await page.getByRole('button', { name: '开始考试' }).click()
      await waitOrExplain(page.getByText('请输入密码，开始考试'), lines)
      await page.locator('.el-message-box input').fill('8888')
      await page.locator('.el-message-box').getByRole('button', { name: '确定' }).click()
      await page.waitForURL(/\/examPaper(\?|$)/)
      await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
      await until(() => examSocketOpenings() === 1, 'the exam socket')

      const materials = seeded.bundle.examQuestionList
        .flatMap((question) => question.fileUploads ?? [])
        .filter((file) => file.fileType !== '2')
      // From the environment check on: what the exam page sent, judge sockets aside.
      const sinceEntry = arrivals.slice(arrivals.lastIndexOf('agent GET /check') + 1)
      const start = sinceEntry.filter((entry) => !entry.startsWith('judge WS') && !entry.startsWith('server GET /admin-api/system/'))
      assert.deepEqual(start, [
        'agent GET /key/start',
        'agent GET /screen/start',
        'agent GET /getipv4address',
        'server POST /admin-api/exam/monitor/stuMonitor',
        ...materials.flatMap((file) => ['agent POST /downloadfiles', `server GET ${new URL(file.url).pathname}`]),
        'server POST /admin-api/tool/startExam',
        'server WS /infra/ws',
      ])
      assert.ok(sinceEntry.includes('judge WS /usb'), 'the USB socket')
      assert.ok(sinceEntry.includes('judge WS /file'), 'the file-sharing socket')
      assert.deepEqual(env.room.agent.services, { screen: true, key: true })

      const registration = JSON.parse(Buffer.from(env.room.server.log.find('/admin-api/exam/monitor/stuMonitor', 'POST')[0].body).toString())
      assert.deepEqual(registration, {
        stuId: String(seeded.permissionInfo.user.id),
        paperId: String(seeded.bundle.paperId),
        taskId: 'T101',
        ip: env.room.agent.ipv4,
        // The entry page made the attempt's id.
        temporaryId: await page.evaluate(() => localStorage.getItem('temporaryId')),
      })

      // The clock shows what the server pushes. The room's own ticks are held meanwhile: one of
      // them could replace a pushed time before a busy machine has read it.
      env.room.server.clock.pause()
      const clock = page.locator('[data-testid="clock"]')
      env.room.server.push(STUDENT.username, { time: '01:23:45' })
      await until(async () => (await clock.textContent()) === '01:23:45', 'the pushed clock')
      env.room.server.pushFrame(STUDENT.username, 'not a frame')
      env.room.server.push(STUDENT.username, { time: '01:23:40' })
      await until(async () => (await clock.textContent()) === '01:23:40', 'the clock after a malformed frame')

      // A lost connection is made again, and the pushes come back.
      env.room.server.dropSockets(STUDENT.username)
      await until(() => examSocketOpenings() === 2, 'the reconnected exam socket')
      await until(() => env.room.server.openSockets(STUDENT.username) === 1, 'the open socket')
      env.room.server.push(STUDENT.username, { time: '00:59:59' })
      await until(async () => (await clock.textContent()) === '00:59:59', 'the clock after the reconnection')
      env.room.server.clock.resume()

      // USB storage: the warning covers the page until the judge reports it gone.
      const overlay = page.locator('[data-test="warning-overlay"]')
      await until(() => env.room.judge.signal('usb') === 1, 'the USB socket to take the report')
      await waitOrExplain(overlay, lines)
      assert.equal(await overlay.locator('h2').textContent(), '警告')
      assert.match(await overlay.textContent(), /U盘/)
      const fullscreen = await page.evaluate(() => window.__KESTROVA_SHIM__.callsOf('window|set_fullscreen').map((call) => call.args.value))
      assert.ok(fullscreen.includes(true))
      env.room.judge.signal('usb', true)
      await overlay.waitFor({ state: 'detached' })
    } finally {
      await context.close()
    }
  })

  it('reaches an https exam server over "wss://"', async () => {
    const seeded = await signInWithPaper(env.room)
    const room = new URL(env.room.server.url)
    const secure = `https://${room.host}`
    const sockets = []
    const { context, page, lines } = await openExamPage(
      env.browser,
      env.front,
      env.room,
      examStorage(env.room, seeded, { fullServerIP: secure, httpMode: 'https://' }),
      {
        beforeOpen: async (browserContext) => {
          // The room speaks plain http; its https twin is answered through the browser's router.
          await browserContext.route(
            (url) => url.origin === secure,
            async (route) => {
              const response = await route.fetch({ url: route.request().url().replace(secure, room.origin) })
              await route.fulfill({ response })
            },
          )
          await browserContext.routeWebSocket(/\/infra\/ws/, (socket) => {
            sockets.push(socket.url())
            socket.close()
          })
        },
      },
    )
    try {
      await waitOrExplain(page.locator('[data-testid="submit"]:not([disabled])'), lines, 60_000)
      await until(() => sockets.length > 0, 'the exam socket')
      const address = new URL(sockets[0])
      assert.equal(address.protocol, 'wss:')
      assert.equal(address.host, room.host)
      assert.equal(address.pathname, '/infra/ws')
      assert.ok(address.searchParams.get('token'), 'the token of the attempt')
    } finally {
      await context.close()
    }
  })
})
