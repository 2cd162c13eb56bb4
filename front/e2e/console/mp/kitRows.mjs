// The official-account list pages in the kit suite (kitRows.mjs one folder up describes the fields).

import { consoleCall } from '../support/consoleSession.mjs'

/** The first sample account: the selector of the tag and follower pages picks it. */
const FIRST_ACCOUNT = '1'

/** Followers handed out as samples so far (each test gets one of its own). */
let handedOut = 0

export const MP_KIT_ROWS = [
  {
    name: 'MpAccount',
    route: '/mp/account',
    prefix: '/mp/account',
    pageSize: 10,
    textFilters: { name: '星河' },
    dictFilters: {},
    dateRangeFilters: [],
    sample: (tag) => ({
      name: `测试公众号${tag}`, account: `kit_mp_${tag}`, appId: `wxkit${tag}`, appSecret: `secret${tag}`, token: `token${tag}`, aesKey: '', remark: '',
    }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个公众号' },
    form: {
      requiredMessages: ['名称不能为空', '公众号账号不能为空', '公众号 appId 不能为空', '公众号密钥不能为空', '公众号 token 不能为空'],
      fill: (tag) => ({ name: `新公众号${tag}`, account: `kit_new_${tag}`, appId: `wxnew${tag}`, appSecret: `s${tag}`, token: `t${tag}` }),
      editField: 'name',
      duplicate: { field: 'account', text: 'xinghe_it', message: '已经存在该微信号的公众号' },
    },
  },
  {
    name: 'MpTag',
    route: '/mp/tag',
    prefix: '/mp/tag',
    pageSize: 10,
    fixedQuery: { accountId: FIRST_ACCOUNT },
    textFilters: {},
    dictFilters: {},
    dateRangeFilters: [],
    sample: (tag) => ({ accountId: Number(FIRST_ACCOUNT), name: `测试标签${tag}` }),
  },
  {
    name: 'MpUser',
    // The list variant of a page whose account selector sets the query before the first load.
    probe: true,
    route: '/mp/user',
    prefix: '/mp/user',
    pageSize: 10,
    fixedQuery: { accountId: FIRST_ACCOUNT },
    textFilters: { openid: 'oXhIt', nickname: '王' },
    dictFilters: {},
    dateRangeFilters: [],
    deletable: false,
    // Followers come from WeChat: the samples are the room's own followers, one after another.
    sample: (tag) => ({ tag }),
    createRecord: async (room, token) => {
      const page = await consoleCall(room, 'GET', '/mp/user/page', { token, query: { pageNo: 1, pageSize: 50, accountId: FIRST_ACCOUNT } })
      handedOut += 1
      return page.list[page.list.length - handedOut]
    },
    findFilter: (record) => ({ field: 'openid', text: record.openid }),
    noMatch: { field: 'nickname', text: '没有这个粉丝' },
    form: { editOnly: true, editField: 'nickname' },
  },
]
