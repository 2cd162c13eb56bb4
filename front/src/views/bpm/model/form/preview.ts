// A stored form shown for looking only: every rule read-only, no submit or reset button.
import type { FormPreview, FormRule } from '@/utils/formCreate'

function readOnlyRule(rule: FormRule): FormRule {
  const props = typeof rule.props === 'object' && rule.props !== null ? rule.props : {}
  const children = Array.isArray(rule.children)
    ? rule.children.map((child: unknown) => (typeof child === 'object' && child !== null ? readOnlyRule(child as FormRule) : child))
    : rule.children
  return { ...rule, props: { ...props, disabled: true, readonly: true }, ...(children === undefined ? {} : { children }) }
}

export function readOnlyPreview(preview: FormPreview): FormPreview {
  return {
    ...preview,
    rule: preview.rule.map(readOnlyRule),
    option: { ...preview.option, submitBtn: false, resetBtn: false },
  }
}
