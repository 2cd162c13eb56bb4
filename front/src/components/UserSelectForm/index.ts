export { default as UserSelectForm } from './UserSelectForm.vue'
export { chosenUsers, deptWithDescendants, transferItems, usersOfDept } from './userChoice'
