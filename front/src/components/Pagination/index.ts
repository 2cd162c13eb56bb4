import Pagination from './Pagination.vue'

export { Pagination }
