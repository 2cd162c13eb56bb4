// The designer's settings on a page that designs forms: the page's own settings, with the console's
// components (registered when form-create is set up) offered in place of the designer's own
// uploads and rich text, and its AI assistant off (see designerConfig).
import { designerConfig, REPLACED_DESIGNER_ITEMS } from './designerRules'

export interface DesignerSettings {
  hiddenItem?: string[]
  [setting: string]: unknown
}

export function useFormCreateDesigner<T extends DesignerSettings>(settings: T): T & typeof designerConfig {
  const hidden = new Set([...(settings.hiddenItem ?? []), ...REPLACED_DESIGNER_ITEMS])
  return { ...settings, ...designerConfig, hiddenItem: [...hidden] }
}
