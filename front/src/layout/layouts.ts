/** Layout names under which the tool header frames the page. */
export const FRAMED_LAYOUTS: readonly string[] = ['classic', 'topLeft', 'top', 'cutMenu']
