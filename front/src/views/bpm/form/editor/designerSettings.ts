// How the process form designer is set up: every configuration panel, no save button of its own
// (the page saves), labels 100px wide.
import { useFormCreateDesigner } from '@/components/FormCreate'

export function processFormDesignerSettings() {
  return useFormCreateDesigner({
    switchType: [],
    autoActive: true,
    useTemplate: false,
    formOptions: { form: { labelWidth: '100px' } },
    fieldReadonly: false,
    hiddenDragMenu: false,
    hiddenDragBtn: false,
    hiddenMenu: [],
    hiddenItem: [],
    hiddenItemConfig: {},
    disabledItemConfig: {},
    showSaveBtn: false,
    showConfig: true,
    showBaseForm: true,
    showControl: true,
    showPropsForm: true,
    showEventForm: true,
    showValidateForm: true,
    showFormConfig: true,
    showInputData: true,
    showDevice: true,
    appendConfigData: [],
  })
}

/** The name of a copied form. */
export function copiedName(name: string): string {
  return `${name}_copy`
}
