// The model library ships types only for its model objects; its factory is declared here.
declare module 'bpmn-moddle' {
  import type { Moddle } from '@/components/bpmnProcessDesigner/types'

  export class BpmnModdle implements Moddle {
    constructor(packages?: Record<string, unknown>)
    create: Moddle['create']
    fromXML: Moddle['fromXML']
    toXML: Moddle['toXML']
  }
}

// The token-simulation add-on ships no types; it is one diagram module.
declare module 'bpmn-js-token-simulation' {
  import type { ModuleDeclaration } from 'didi'

  const TokenSimulationModule: ModuleDeclaration
  export default TokenSimulationModule
}
