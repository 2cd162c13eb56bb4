// The two process designers under load, each in its test-only page against an exam room of its own:
// the BPMN editor importing a 300-element diagram beside bpmn-js's modeller alone (same page build,
// same diagram, alternating rounds), and the simple designer drawing 300 nodes beside 30 (time per node).

const { launchBrowser } = await import('../../front/e2e/support/browser.mjs')
const { startTestExamRoom } = await import('../../front/e2e/support/examRoom.mjs')
const { startStaticServer } = await import('../../front/e2e/support/staticServer.mjs')
const { CONSOLE_ROOM_PORTS } = await import('../../front/e2e/console/support/consoleSession.mjs')
const { openBench } = await import('../../front/e2e/console/support/widgetBench.mjs')
const { buildShimFront } = await import('../../front/e2e/support/buildShim.mjs')
const { median, pairedRatio } = await import('../support/stats.mjs')

const PAGE_WAIT_MS = 60_000
const ROUNDS = 5

const BPMN_PAGE = {
  path: '/e2e/console/bpmnDesigner/bench/index.html',
}
const SIMPLE_PAGE = {
  path: '/e2e/console/simpleDesigner/bench/index.html',
}

/**
 * A process of about `elements` BPMN elements with their diagram: a start event, user tasks and an
 * end event in rows of twelve, joined by sequence flows (shapes + flows = elements, or one less
 * when `elements` is even).
 */
export function chainDiagram(elements) {
  const shapes = Math.floor((elements + 1) / 2)
  const ids = Array.from({ length: shapes }, (_, i) => (i === 0 ? 'StartEvent_1' : i === shapes - 1 ? 'EndEvent_1' : `Activity_${i}`))
  const at = (i) => ({ x: 100 + (i % 12) * 150, y: 100 + Math.floor(i / 12) * 120 })
  const size = (i) => (i === 0 || i === shapes - 1 ? { w: 36, h: 36 } : { w: 100, h: 80 })
  const node = (id, i) => {
    const incoming = i > 0 ? `<bpmn2:incoming>Flow_${i}</bpmn2:incoming>` : ''
    const outgoing = i < shapes - 1 ? `<bpmn2:outgoing>Flow_${i + 1}</bpmn2:outgoing>` : ''
    const tag = i === 0 ? 'startEvent' : i === shapes - 1 ? 'endEvent' : 'userTask'
    const name = tag === 'userTask' ? ` name="审批 ${i}"` : ''
    return `<bpmn2:${tag} id="${id}"${name}>${incoming}${outgoing}</bpmn2:${tag}>`
  }
  const flows = ids.slice(1).map((id, i) => `<bpmn2:sequenceFlow id="Flow_${i + 1}" sourceRef="${ids[i]}" targetRef="${id}" />`)
  const shapeDi = ids.map((id, i) => {
    const { x, y } = at(i)
    const { w, h } = size(i)
    return `<bpmndi:BPMNShape id="${id}_di" bpmnElement="${id}"><dc:Bounds x="${x}" y="${y}" width="${w}" height="${h}" /></bpmndi:BPMNShape>`
  })
  const centre = (i) => ({ x: at(i).x + size(i).w / 2, y: at(i).y + size(i).h / 2 })
  const flowDi = ids.slice(1).map((_, i) => {
    const from = centre(i)
    const to = centre(i + 1)
    return `<bpmndi:BPMNEdge id="Flow_${i + 1}_di" bpmnElement="Flow_${i + 1}"><di:waypoint x="${from.x}" y="${from.y}" /><di:waypoint x="${to.x}" y="${to.y}" /></bpmndi:BPMNEdge>`
  })
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    '<bpmn2:definitions xmlns:bpmn2="http://www.omg.org/spec/BPMN/20100524/MODEL" xmlns:bpmndi="http://www.omg.org/spec/BPMN/20100524/DI" xmlns:dc="http://www.omg.org/spec/DD/20100524/DC" xmlns:di="http://www.omg.org/spec/DD/20100524/DI" id="Definitions_bench" targetNamespace="http://bpmn.io/schema/bpmn">',
    `<bpmn2:process id="bench_chain" name="基准流程" isExecutable="true">${ids.map(node).join('')}${flows.join('')}</bpmn2:process>`,
    `<bpmndi:BPMNDiagram id="Diagram_1"><bpmndi:BPMNPlane id="Plane_1" bpmnElement="bench_chain">${shapeDi.join('')}${flowDi.join('')}</bpmndi:BPMNPlane></bpmndi:BPMNDiagram>`,
    '</bpmn2:definitions>',
  ].join('')
}

/** Runs `body({front, room, browser})` with a room, the built test page and a browser; stops them after. */
async function withTestPage(page, body) {
  const started = []
  try {
    const front = await startStaticServer(await buildShimFront())
    started.push(() => front.close())
    const room = await startTestExamRoom({ ports: CONSOLE_ROOM_PORTS, frontOrigin: front.url })
    started.push(() => room.stop())
    const browser = await launchBrowser({ cutLocalServices: true })
    started.push(() => browser.close())
    return await body({ front, room, browser, benchPath: page.path })
  } finally {
    while (started.length > 0) await started.pop()()
  }
}

/** BPMN import of a `elements`-element diagram: console editor / bpmn-js alone, paired by round. */
export function measureBpmnImport(elements = 300) {
  const xml = chainDiagram(elements)
  return withTestPage(BPMN_PAGE, async (suite) => {
    const sides = []
    for (const show of ['new', 'plain']) {
      const { page } = await openBench(suite, show, { query: { key: 'bench_chain', name: '基准流程' } })
      await page.locator('.djs-container').waitFor({ timeout: PAGE_WAIT_MS })
      await page.waitForFunction(() => window.__bpmnModeler !== undefined, undefined, { timeout: PAGE_WAIT_MS })
      const imported = () => page.evaluate((text) => window.__bpmnImportMs(text), xml)
      await imported()
      const shapes = await page.evaluate(() => window.__bpmnModeler.get('elementRegistry').getAll().length)
      sides.push({ show, page, imported, shapes })
    }
    const console = []
    const plain = []
    for (let round = 0; round < ROUNDS; round++) {
      const order = round % 2 === 0 ? [0, 1] : [1, 0]
      for (const which of order) (which === 0 ? console : plain).push(await sides[which].imported())
    }
    return { elements: (xml.match(/<bpmn2:(startEvent|userTask|endEvent|sequenceFlow) /g) ?? []).length, registryElements: sides.map((side) => side.shapes), consoleMs: median(console), plainMs: median(plain), ratio: pairedRatio(console, plain) }
  })
}

/** The simple designer drawing chains of `small` and `large` approvers: time per node, large / small. */
export function measureSimpleDesigner(small = 30, large = 300) {
  return withTestPage(SIMPLE_PAGE, async (suite) => {
    const { page } = await openBench(suite, 'new')
    await page.waitForFunction(() => window.__simpleChainMs !== undefined && document.querySelector('.bench [data-node-id]') !== null, undefined, {
      timeout: PAGE_WAIT_MS,
    })
    const draw = async (approvers) => {
      await page.evaluate(() => window.__simpleChainMs(0))
      return page.evaluate((count) => window.__simpleChainMs(count), approvers)
    }
    await draw(small)
    await draw(large)
    const perNode = { small: [], large: [] }
    for (let round = 0; round < ROUNDS; round++) {
      // Nodes of the tree: the starter, the approvers and the end.
      perNode.small.push((await draw(small)) / (small + 2))
      perNode.large.push((await draw(large)) / (large + 2))
    }
    return { small, large, smallPerNodeMs: median(perNode.small), largePerNodeMs: median(perNode.large), ratio: pairedRatio(perNode.large, perNode.small) }
  })
}
