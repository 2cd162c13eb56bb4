import Crontab from './Crontab.vue'

export { Crontab }
