import { SOCIAL_PLATFORMS } from '../../social.js';
import type { Row, TableDescriptor } from '../../types.js';

/** The school's applications on the two platforms the sign-in page offers, and one in trial. */
const CLIENTS: Array<Omit<Row, 'id'>> = [
  { name: '星河钉钉登录', socialType: 20, userType: 2, clientId: 'dingxinghe2024edu', clientSecret: 'dtS3cr3t-Hk82Lm0Qa', agentId: null, status: 0 },
  { name: '星河企业微信登录', socialType: 30, userType: 2, clientId: 'wwxinghe0816', clientSecret: 'wxS3cr3t-Vb71Np4Ze', agentId: '1000002', status: 0 },
  { name: '学生钉钉登录（试用）', socialType: 20, userType: 1, clientId: 'dingxinghestudent', clientSecret: 'dtS3cr3t-Qm53Rx9Uc', agentId: null, status: 1 },
];

export const SOCIAL_CLIENT_TABLE: TableDescriptor = {
  prefix: '/system/social-client',
  noun: '社交客户端',
  fields: [
    { name: 'name', label: '应用名', type: 'text', required: '应用名不能为空' },
    { name: 'socialType', label: '社交平台', type: 'dict', dict: 'system_social_type', required: '社交平台不能为空' },
    { name: 'userType', label: '用户类型', type: 'dict', dict: 'user_type', required: '用户类型不能为空' },
    { name: 'clientId', label: '客户端编号', type: 'text', required: '客户端编号不能为空' },
    { name: 'clientSecret', label: '客户端密钥', type: 'text', required: '客户端密钥不能为空', noExport: true },
    { name: 'agentId', label: 'agentId', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'socialType', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'clientId', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => CLIENTS,
};

const NICKNAMES = ['王芳', '李强', '张静', '刘洋', '陈晨', '杨帆', '赵磊', '黄蕾', '周杰', '吴敏', '徐鹏', '孙丽', '马超', '朱琳', '胡斌', '郭婷', '何伟', '高洁', '林峰', '罗娟', '梁宇', '宋佳', '郑浩', '谢颖', '韩冬'];

/** People who signed in through a platform; the first of each is the stand-in's default person. */
function socialUsers(): Array<Omit<Row, 'id'>> {
  const now = Date.now();
  return NICKNAMES.map((nickname, i) => {
    const type = i % 3 === 2 ? 30 : 20;
    const source = SOCIAL_PLATFORMS[type]!.source;
    const openid = `${source}-user-${String(Math.floor(i / 2) + 1).padStart(4, '0')}`;
    const time = now - (NICKNAMES.length - i) * 86_400_000;
    return {
      type, openid, nickname, avatar: `http://127.0.0.1:48080/console-files/avatar/${i + 1}.png`,
      token: `${source}-token-${(i * 7919 + 104729).toString(36)}x${i}`,
      rawTokenInfo: JSON.stringify({ access_token: `${source}-token-${(i * 7919 + 104729).toString(36)}x${i}`, expires_in: 7200 }),
      rawUserInfo: JSON.stringify({ openid, nick: nickname }),
      code: `auth-${(i * 31337 + 4099).toString(36)}`, state: `st${i}`, createTime: time, updateTime: time + 3_600_000,
    };
  });
}

export const SOCIAL_USER_TABLE: TableDescriptor = {
  prefix: '/system/social-user',
  noun: '社交用户',
  fields: [
    { name: 'type', label: '社交平台', type: 'dict', dict: 'system_social_type' },
    { name: 'openid', label: '社交 openid', type: 'text' },
    { name: 'nickname', label: '用户昵称', type: 'text' },
    { name: 'avatar', label: '用户头像', type: 'text' },
    { name: 'token', label: '社交 token', type: 'text', noExport: true },
    { name: 'rawTokenInfo', label: '原始 Token 数据', type: 'text', noExport: true },
    { name: 'rawUserInfo', label: '原始 User 数据', type: 'text' },
    { name: 'code', label: '最后一次的认证 code', type: 'text', noExport: true },
    { name: 'state', label: '最后一次的认证 state', type: 'text' },
    { name: 'updateTime', label: '更新时间', type: 'datetime' },
  ],
  filters: [
    { name: 'type', kind: 'equal' },
    { name: 'nickname', kind: 'contains' },
    { name: 'openid', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get'],
  rows: socialUsers,
};
