// Build step: Element Plus' form item checks its rules with async-validator, which only a form
// with rules needs (the sign-in form has none); the check is asynchronous already, so the library
// is fetched with the first check instead of with every page that shows a form.
import type { Plugin } from 'vite'

import type { Edit } from './libraryEdits'
import { applyEdits, libraryEditPlugin } from './libraryEdits'

const FORM_ITEM = /element-plus\/es\/components\/form\/src\/form-item\.vue_vue_type_script_setup_true_lang\.mjs$/

const LOADER = `let __kestrovaAsyncValidator;
function __kestrovaLoadAsyncValidator() {
  __kestrovaAsyncValidator ??= import("async-validator").then(
    (module) => module.default,
    (error) => { __kestrovaAsyncValidator = undefined; throw error; },
  );
  return __kestrovaAsyncValidator;
}`

const EDITS: readonly Edit[] = [
  ['import AsyncValidator from "async-validator";', LOADER],
  ['return new AsyncValidator({', 'return new (await __kestrovaLoadAsyncValidator())({'],
]

/** The form item's code with the validator loaded by its first check; fails on an unknown version. */
export function loadValidatorOnDemand(code: string): string {
  return applyEdits(code, EDITS, 'element-plus form-item.vue')
}

export function formValidatorOnDemand(): Plugin {
  return libraryEditPlugin('kestrova-form-validator-on-demand', FORM_ITEM, loadValidatorOnDemand)
}
