import ContentWrap from './ContentWrap.vue'

export { ContentWrap }
