import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import type { Session } from '../../../server/sessions.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { OAUTH_CLIENTS } from '../../oauth2.js';
import { ConsoleTable } from '../../table.js';
import type { Row, TableDescriptor } from '../../types.js';
import { allowed } from './params.js';

/** The portal the sign-in page authorises, then two more of the school's applications. */
const CLIENTS: Array<Omit<Row, 'id'>> = [
  ...OAUTH_CLIENTS.map((client) => ({
    clientId: client.clientId, secret: 'portal-7Hq2xVb9Lk', name: client.name, logo: client.logo || 'http://127.0.0.1:48080/console-files/logo/portal.png',
    description: '学生通过门户查看成绩与考试安排', status: 0, accessTokenValiditySeconds: 1800, refreshTokenValiditySeconds: 43200,
    authorizedGrantTypes: ['authorization_code', 'implicit', 'refresh_token'], scopes: [...client.scopes], autoApproveScopes: [],
    redirectUris: client.redirectHosts.map((host) => `http://${host}/callback`), authorities: [], resourceIds: [], additionalInformation: '{}',
  })),
  {
    clientId: 'xinghe-library', secret: 'library-Pw4Nd8Ze1R', name: '图书馆借阅系统', logo: 'http://127.0.0.1:48080/console-files/logo/library.png',
    description: '', status: 0, accessTokenValiditySeconds: 1800, refreshTokenValiditySeconds: 43200,
    authorizedGrantTypes: ['password', 'refresh_token'], scopes: ['user.read'], autoApproveScopes: ['user.read'],
    redirectUris: ['http://127.0.0.1/library'], authorities: [], resourceIds: [], additionalInformation: '',
  },
  {
    clientId: 'xinghe-lab', secret: 'lab-Gm3Tc6Ys0W', name: '实训室预约平台', logo: 'http://127.0.0.1:48080/console-files/logo/lab.png',
    description: '机房与实训室预约', status: 1, accessTokenValiditySeconds: 3600, refreshTokenValiditySeconds: 86400,
    authorizedGrantTypes: ['client_credentials'], scopes: ['lab.book'], autoApproveScopes: [],
    redirectUris: ['http://localhost/lab'], authorities: ['lab:book'], resourceIds: ['lab'], additionalInformation: '{"owner":"机房管理员"}',
  },
];

export const OAUTH2_CLIENT_TABLE: TableDescriptor = {
  prefix: '/system/oauth2-client',
  noun: 'OAuth2 客户端',
  fields: [
    { name: 'clientId', label: '客户端编号', type: 'text', required: '客户端编号不能为空', unique: 'OAuth2 客户端编号已存在' },
    { name: 'secret', label: '客户端密钥', type: 'text', required: '客户端密钥不能为空', noExport: true },
    { name: 'name', label: '应用名', type: 'text', required: '应用名不能为空' },
    { name: 'logo', label: '应用图标', type: 'text', required: '应用图标不能为空' },
    { name: 'description', label: '应用描述', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
    { name: 'accessTokenValiditySeconds', label: '访问令牌的有效期', type: 'number', required: '访问令牌的有效期不能为空' },
    { name: 'refreshTokenValiditySeconds', label: '刷新令牌的有效期', type: 'number', required: '刷新令牌的有效期不能为空' },
    { name: 'authorizedGrantTypes', label: '授权类型', type: 'list', required: '授权类型不能为空' },
    { name: 'scopes', label: '授权范围', type: 'list', defaultValue: [] },
    { name: 'autoApproveScopes', label: '自动授权范围', type: 'list', defaultValue: [] },
    { name: 'redirectUris', label: '可重定向的 URI 地址', type: 'list', required: '可重定向的 URI 地址不能为空' },
    { name: 'authorities', label: '权限', type: 'list', defaultValue: [] },
    { name: 'resourceIds', label: '资源', type: 'list', defaultValue: [] },
    { name: 'additionalInformation', label: '附加信息', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => CLIENTS,
};

/** Every console and student sign-in is a token of the default client. */
const DEFAULT_CLIENT = 'default';
const TOKEN_PREFIX = '/system/oauth2-token';

/** A token row of a session: console accounts are administrators (2), students members (1). */
function tokenRow(state: ServerState, session: Session): Omit<Row, 'id'> {
  return {
    accessToken: session.accessToken,
    refreshToken: session.refreshToken,
    userId: session.studentId,
    userType: state.console.account(session.studentId) ? 2 : 1,
    clientId: DEFAULT_CLIENT,
    expiresTime: session.accessExpiresAt,
    createTime: session.openedAt,
  };
}

const TOKEN_VIEW: TableDescriptor = {
  prefix: TOKEN_PREFIX,
  noun: '访问令牌',
  fields: [],
  filters: [
    { name: 'userId', kind: 'equal' },
    { name: 'userType', kind: 'equal' },
    { name: 'clientId', kind: 'contains' },
  ],
  actions: [],
  order: (a, b) => Number(b.createTime) - Number(a.createTime) || b.id - a.id,
  rows: () => [],
};

/**
 * The tokens are the room's live sign-in sessions: the list pages them, and a forced sign-out
 * ends the session of the access token, so its owner meets "账号未登录" at the next call.
 */
export function oauth2TokenRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}${TOKEN_PREFIX}/page`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:oauth2-token:query');
        const view = new ConsoleTable(
          { ...TOKEN_VIEW, rows: () => state.sessions.live().map((session, index) => ({ id: index + 1, ...tokenRow(state, session) })) },
          () => undefined,
        );
        return ok(view.page(ctx));
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}${TOKEN_PREFIX}/delete`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:oauth2-token:delete');
        const accessToken = ctx.query('accessToken') ?? '';
        if (accessToken === '') refuse(CONSOLE_CODES.invalid, '缺少参数 accessToken');
        if (!state.sessions.close(accessToken)) refuse(CONSOLE_CODES.notFound, '访问令牌不存在');
        return ok(true);
      },
    },
  ];
}
