export { default as DeptSelectForm } from './DeptSelectForm.vue'
export { singleChoice } from './deptChoice'
