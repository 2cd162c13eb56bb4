import { group, hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';

const MEMBER = 16500;
const POINT = 16520;
const SIGN_IN = 16530;

/** 会员中心: ids 16500–16999; the member detail is reached by its route name. */
export const MEMBER_MENUS: ConsoleMenu[] = [
  group(MEMBER, '会员中心', '/member', 'ep:user', [
    page(16501, MEMBER, '会员用户', 'user', 'member/user/index', 'MemberUser', 'ep:avatar', 'member:user:query'),
    hiddenPage(16502, MEMBER, '会员详情', 'user/detail/:id', 'member/user/detail/index', 'MemberUserDetail', 'member:user:query'),
    page(16503, MEMBER, '会员等级', 'level', 'member/level/index', 'MemberLevel', 'ep:medal', 'member:level:query'),
    page(16504, MEMBER, '会员分组', 'group', 'member/group/index', 'MemberGroup', 'ep:collection', 'member:group:query'),
    page(16505, MEMBER, '会员标签', 'tag', 'member/tag/index', 'MemberTag', 'ep:collection-tag', 'member:tag:query'),
    page(16506, MEMBER, '会员配置', 'config', 'member/config/index', 'MemberConfig', 'ep:setting', 'member:config:query'),
    group(POINT, '积分', 'point', 'ep:coin', [
      page(16521, POINT, '积分记录', 'record', 'member/point/record/index', 'PointRecord', 'ep:list', 'point:record:query'),
    ], MEMBER),
    group(SIGN_IN, '签到', 'sign-in', 'ep:calendar', [
      page(16531, SIGN_IN, '签到配置', 'config', 'member/signin/config/index', 'SignInConfig', 'ep:setting', 'point:sign-in-config:query'),
      page(16532, SIGN_IN, '签到记录', 'record', 'member/signin/record/index', 'SignInRecord', 'ep:document', 'point:sign-in-record:query'),
    ], MEMBER),
  ]),
];
