// Both captcha kinds on the console sign-in page, against the exam room with its captcha on: a
// wrong answer shows "验证失败" and a new picture comes after the page's clock has moved on; a
// refused fetch shows the server's message; a right answer signs in with the proof. Each kind
// is a build setting, so each has a test build of its own.

import assert from 'node:assert/strict'
import { createDecipheriv } from 'node:crypto'
import { after, before, test } from 'node:test'

import { launchBrowser } from '../support/browser.mjs'
import { startTestExamRoom } from '../support/examRoom.mjs'
import { startStaticServer } from '../support/staticServer.mjs'
import { CONSOLE_ADMIN, CONSOLE_ROOM_PORTS, CONSOLE_SCHOOL, consoleContext, openConsolePage, PAGE_WAIT_MS, waitWithConsole } from './support/consoleSession.mjs'
import { logMark, nextRequest, requestsTo } from './support/listPage.mjs'
import { shoot } from './support/pageShots.mjs'
import { fill, press, SIGN_IN_PATH, waitForForm, waitForPath } from './support/signInPage.mjs'
import { buildVariant } from './support/variantBuild.mjs'

const SECRET_KEY = 'KestrovaCaptcha1'
/** The sign-in form's captcha picture. */
const PICTURE = { width: 400, height: 200 }
const BASE = { width: 310, height: 155 }

const suite = {}

before(async () => {
  const started = []
  suite.stop = async () => {
    while (started.length > 0) await started.pop()()
  }
  const [slideDir, pointsDir] = await Promise.all([
    buildVariant('captcha-slide', { VITE_CONSOLE_CAPTCHA_ENABLE: 'true', VITE_CONSOLE_CAPTCHA_TYPE: 'blockPuzzle' }),
    buildVariant('captcha-points', { VITE_CONSOLE_CAPTCHA_ENABLE: 'true', VITE_CONSOLE_CAPTCHA_TYPE: 'clickWord' }),
  ])
  suite.slide = await startStaticServer(slideDir)
  started.push(() => suite.slide.close())
  suite.points = await startStaticServer(pointsDir)
  started.push(() => suite.points.close())
  const origins = [suite.slide.url, suite.points.url].map((url) => new URL(url).origin)
  suite.room = await startTestExamRoom({
    frontOrigin: suite.slide.url,
    allowedOrigins: [...origins, 'app://localhost'],
    ports: CONSOLE_ROOM_PORTS,
    consoleSettings: { captchaSecretKey: SECRET_KEY },
  })
  started.push(() => suite.room.stop())
  suite.browser = await launchBrowser()
  started.push(() => suite.browser.close())
})

after(async () => {
  await suite.stop?.()
})

async function setCaptcha(captchaEnabled) {
  const response = await fetch(`${suite.room.server.url}/__control/console/settings`, {
    method: 'PUT',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ captchaEnabled }),
  })
  assert.equal(response.status, 200)
}

/**
 * Opens the sign-in page of `front` on a paused page clock, the form filled in. The page is
 * reached signed in (it is a menu route); from then on the room wants a captcha for sign-ins.
 */
async function openSignIn(front) {
  await setCaptcha(false)
  const { context } = await consoleContext(suite)
  await setCaptcha(true)
  const { page, lines } = await openConsolePage({ front }, context, SIGN_IN_PATH, {
    beforeGoto: (opened) => opened.clock.install(),
  })
  await waitForForm(page, lines, '登录')
  await page.clock.pauseAt(Date.now() + 1000)
  await fill(page, '请输入用户名', CONSOLE_ADMIN.username)
  await fill(page, '请输入密码', CONSOLE_ADMIN.password)
  return { context, page, lines }
}

async function solutionOf(token) {
  const response = await fetch(`${suite.room.server.url}/__control/console/captcha/solution?token=${encodeURIComponent(token)}`)
  assert.equal(response.status, 200, `no solution for ${token}`)
  return response.json()
}

/** Presses "登录" and resolves with the token of the captcha the box then shows. */
async function openCaptcha(page, lines) {
  const fetched = page.waitForResponse((response) => response.url().endsWith('/system/captcha/get'))
  await press(page, '登录')
  const reply = await (await fetched).json()
  await waitWithConsole(page.locator('.verify-box:visible', { hasText: '请完成安全验证' }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
  return reply.repData.token
}

/** Resolves with the token of the next captcha the page fetches. */
function nextCaptchaToken(page) {
  return page
    .waitForResponse((response) => response.url().endsWith('/system/captcha/get'))
    .then(async (response) => (await response.json()).repData.token)
}

/** The captcha widget of `kind` ("slide" or "points") the page shows. */
function barText(page, kind) {
  return page.locator(`.verify-${kind}:visible`)
}

async function waitForBar(page, lines, kind, text) {
  await waitWithConsole(barText(page, kind).filter({ hasText: text }).waitFor({ timeout: PAGE_WAIT_MS }), lines)
}

function decrypt(base64) {
  const decipher = createDecipheriv('aes-128-ecb', Buffer.from(SECRET_KEY, 'utf8'), null)
  return Buffer.concat([decipher.update(Buffer.from(base64, 'base64')), decipher.final()]).toString('utf8')
}

/** Checks the sign-in's proof: the captcha token, "---" and the answer, sealed with the key. */
function assertProof(loginBody, token) {
  const [proofToken, answer] = decrypt(loginBody.captchaVerification).split('---')
  assert.equal(proofToken, token)
  return JSON.parse(answer)
}

/** Drags the slider block by `pixels` (on the 400-pixel picture). */
async function drag(page, pixels) {
  const block = await page.locator('.verify-slide__block:visible').boundingBox()
  const startX = block.x + block.width / 2
  const y = block.y + block.height / 2
  await page.mouse.move(startX, y)
  await page.mouse.down()
  await page.mouse.move(startX + pixels / 2, y, { steps: 4 })
  await page.mouse.move(startX + pixels, y, { steps: 4 })
  await page.mouse.up()
}

test('the slider: a refused fetch shows its message, a wrong answer refetches after a second, the right one signs in', async () => {
  const { context, page, lines } = await openSignIn(suite.slide)
  try {
    // A refused fetch: the server's repMsg in the bar.
    const fault = suite.room.server.faults.add({
      path: '/admin-api/system/captcha/get',
      times: 1,
      action: { kind: 'status', status: 200, body: { repCode: '6201', repMsg: '请求验证码过于频繁', repData: null } },
    })
    await press(page, '登录')
    await waitForBar(page, lines, 'slide', '请求验证码过于频繁')
    assert.ok(fault)
    // Closing the box fetches a new picture for the next opening.
    const afterClose = nextCaptchaToken(page)
    await page.locator('.verify-box__close:visible').click()
    let token = await afterClose
    await press(page, '登录')
    await waitForBar(page, lines, 'slide', '向右滑动完成验证')
    const gap = (await solutionOf(token)).x
    const wrong = gap > 150 ? 20 : 250
    let mark = logMark(suite.room)
    const refetched = nextCaptchaToken(page)
    await drag(page, wrong)
    await nextRequest(suite.room, 'POST', '/system/captcha/check', mark)
    await waitForBar(page, lines, 'slide', '验证失败')
    await shoot(page, 'captcha-slide-fail')
    assert.equal(requestsTo(suite.room, 'POST', '/system/captcha/get', mark).length, 0, 'no new picture before a second has passed')
    await page.clock.runFor(1000)
    token = await refetched
    await waitForBar(page, lines, 'slide', '向右滑动完成验证')

    // The right answer: "验证成功", and a second later the box closes and the sign-in goes out.
    const solution = await solutionOf(token)
    mark = logMark(suite.room)
    await drag(page, Math.round((solution.x * PICTURE.width) / BASE.width))
    await waitForBar(page, lines, 'slide', '验证成功')
    await shoot(page, 'captcha-slide-success')
    assert.equal(requestsTo(suite.room, 'POST', '/system/auth/login', mark).length, 0, 'the sign-in waits for the success to show')
    await page.clock.runFor(1000)
    const login = await nextRequest(suite.room, 'POST', '/system/auth/login', mark)
    const answer = assertProof(login.body, token)
    assert.equal(answer.y, 5)
    assert.ok(Math.abs(answer.x - solution.x) < 2, `answer ${answer.x} near ${solution.x}`)
    assert.equal(login.body.tenantName, CONSOLE_SCHOOL.name)
    await page.clock.resume()
    await waitForPath(page, lines, '/index')
  } finally {
    await context.close()
  }
})

/** Clicks the given points (on the 310 × 155 picture) on the shown picture. */
async function clickPoints(page, points) {
  const picture = await page.locator('.verify-points__background:visible').boundingBox()
  for (const point of points) {
    await page.mouse.click(picture.x + (point.x * picture.width) / BASE.width, picture.y + (point.y * picture.height) / BASE.height)
  }
}

test('the word captcha: a wrong order refetches after 700 ms, the right one signs in at once', async () => {
  const { context, page, lines } = await openSignIn(suite.points)
  try {
    let token = await openCaptcha(page, lines)
    await waitForBar(page, lines, 'points', '请依次点击【')
    const words = await solutionOf(token)
    assert.equal(words.length, 3)

    let mark = logMark(suite.room)
    await clickPoints(page, [...words].reverse())
    assert.equal(await page.locator('.verify-points__dot:visible').count(), 3)
    await shoot(page, 'captcha-points-clicked')
    assert.equal(requestsTo(suite.room, 'POST', '/system/captcha/check', mark).length, 0, 'the check waits 400 ms')
    await page.clock.runFor(400)
    await nextRequest(suite.room, 'POST', '/system/captcha/check', mark)
    await waitForBar(page, lines, 'points', '验证失败')
    const refetched = nextCaptchaToken(page)
    await page.clock.runFor(700)
    token = await refetched
    await waitForBar(page, lines, 'points', '请依次点击【')
    assert.equal(await page.locator('.verify-points__dot:visible').count(), 0)

    const solution = await solutionOf(token)
    mark = logMark(suite.room)
    await clickPoints(page, solution)
    await page.clock.runFor(400)
    await waitForBar(page, lines, 'points', '验证成功')
    const login = await nextRequest(suite.room, 'POST', '/system/auth/login', mark)
    const answer = assertProof(login.body, token)
    assert.equal(answer.length, 3)
    answer.forEach((point, index) => {
      assert.ok(Math.abs(point.x - solution[index].x) <= 1 && Math.abs(point.y - solution[index].y) <= 1, JSON.stringify({ point, expected: solution[index] }))
    })
    await page.clock.resume()
    await waitForPath(page, lines, '/index')
  } finally {
    await context.close()
  }
})
