// The editor's palette: the tools, then the elements the console's processes use, in its order.
import type { Translate } from '../translate'

/* The diagram services are untyped at this seam; only the calls below are used. */
interface Services {
  palette: { registerProvider: (provider: ConsolePaletteProvider) => void }
  create: { start: (event: Event, shapes: unknown, options?: unknown) => void }
  elementFactory: { createShape: (attrs: Record<string, unknown>) => unknown; createParticipantShape: () => unknown }
  spaceTool: { activateSelection: (event: Event) => void }
  lassoTool: { activateSelection: (event: Event) => void }
  handTool: { activateHand: (event: Event) => void }
  globalConnect: { start: (event: Event) => void }
}

interface PaletteEntry {
  group: string
  className?: string
  title?: string
  separator?: boolean
  action?: { click: (event: Event) => void; dragstart?: (event: Event) => void }
}

export default class ConsolePaletteProvider {
  static $inject = ['palette', 'create', 'elementFactory', 'spaceTool', 'lassoTool', 'handTool', 'globalConnect', 'translate']

  private readonly services: Services
  private readonly translate: Translate

  constructor(
    palette: Services['palette'],
    create: Services['create'],
    elementFactory: Services['elementFactory'],
    spaceTool: Services['spaceTool'],
    lassoTool: Services['lassoTool'],
    handTool: Services['handTool'],
    globalConnect: Services['globalConnect'],
    translate: Translate,
  ) {
    this.services = { palette, create, elementFactory, spaceTool, lassoTool, handTool, globalConnect }
    this.translate = translate
    palette.registerProvider(this)
  }

  getPaletteEntries(): Record<string, PaletteEntry> {
    const { create, elementFactory, spaceTool, lassoTool, handTool, globalConnect } = this.services
    const translate = this.translate
    const createAction = (type: string, group: string, className: string, title: string): PaletteEntry => {
      const start = (event: Event): void => create.start(event, elementFactory.createShape({ type }))
      return { group, className, title, action: { click: start, dragstart: start } }
    }
    const createSubprocess = (event: Event): void => {
      const subProcess = elementFactory.createShape({ type: 'bpmn:SubProcess', x: 0, y: 0, isExpanded: true })
      const startEvent = elementFactory.createShape({ type: 'bpmn:StartEvent', x: 40, y: 82, parent: subProcess })
      create.start(event, [subProcess, startEvent], { hints: { autoSelect: [startEvent] } })
    }
    const createParticipant = (event: Event): void => create.start(event, elementFactory.createParticipantShape())
    const tool = (className: string, title: string, click: (event: Event) => void): PaletteEntry => ({
      group: 'tools',
      className,
      title,
      action: { click },
    })
    return {
      'hand-tool': tool('bpmn-icon-hand-tool', translate('Activate the hand tool'), (event) => handTool.activateHand(event)),
      'lasso-tool': tool('bpmn-icon-lasso-tool', translate('Activate the lasso tool'), (event) => lassoTool.activateSelection(event)),
      'space-tool': tool('bpmn-icon-space-tool', translate('Activate the create/remove space tool'), (event) =>
        spaceTool.activateSelection(event),
      ),
      'global-connect-tool': tool('bpmn-icon-connection-multi', translate('Activate the global connect tool'), (event) =>
        globalConnect.start(event),
      ),
      'tool-separator': { group: 'tools', separator: true },
      'create.start-event': createAction('bpmn:StartEvent', 'event', 'bpmn-icon-start-event-none', translate('Create StartEvent')),
      'create.intermediate-event': createAction(
        'bpmn:IntermediateThrowEvent',
        'event',
        'bpmn-icon-intermediate-event-none',
        translate('Create Intermediate/Boundary Event'),
      ),
      'create.end-event': createAction('bpmn:EndEvent', 'event', 'bpmn-icon-end-event-none', translate('Create EndEvent')),
      'create.exclusive-gateway': createAction('bpmn:ExclusiveGateway', 'gateway', 'bpmn-icon-gateway-none', translate('Create Gateway')),
      'create.user-task': createAction('bpmn:UserTask', 'activity', 'bpmn-icon-user-task', translate('Create User Task')),
      'create.call-activity': createAction('bpmn:CallActivity', 'activity', 'bpmn-icon-call-activity', translate('Create Call Activity')),
      'create.service-task': createAction('bpmn:ServiceTask', 'activity', 'bpmn-icon-service', translate('Create Service Task')),
      'create.data-object': createAction(
        'bpmn:DataObjectReference',
        'data-object',
        'bpmn-icon-data-object',
        translate('Create DataObjectReference'),
      ),
      'create.data-store': createAction(
        'bpmn:DataStoreReference',
        'data-store',
        'bpmn-icon-data-store',
        translate('Create DataStoreReference'),
      ),
      'create.subprocess-expanded': {
        group: 'activity',
        className: 'bpmn-icon-subprocess-expanded',
        title: translate('Create expanded SubProcess'),
        action: { click: createSubprocess, dragstart: createSubprocess },
      },
      'create.participant-expanded': {
        group: 'collaboration',
        className: 'bpmn-icon-participant',
        title: translate('Create Pool/Participant'),
        action: { click: createParticipant, dragstart: createParticipant },
      },
      'create.group': createAction('bpmn:Group', 'artifact', 'bpmn-icon-group', translate('Create Group')),
    }
  }
}
