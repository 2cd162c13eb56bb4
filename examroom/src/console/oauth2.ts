import { randomBytes } from 'node:crypto';

export interface OAuthClient {
  clientId: string;
  name: string;
  logo: string;
  scopes: string[];
  /** Hosts the client may send users back to (any port and path on them). */
  redirectHosts: string[];
}

export const OAUTH_CLIENTS: readonly OAuthClient[] = [
  {
    clientId: 'xinghe-portal',
    name: '星河教学门户',
    logo: '',
    scopes: ['student.read', 'student.write'],
    redirectHosts: ['127.0.0.1', 'localhost'],
  },
];

/** OAuth2 authorisations the console's users gave to clients: codes issued and scopes approved. */
export class OAuthBook {
  private readonly approvals = new Map<string, Set<string>>();
  readonly codes = new Map<string, { clientId: string; userId: number; scopes: string[]; redirectUri: string }>();

  client(clientId: string | undefined): OAuthClient | undefined {
    return OAUTH_CLIENTS.find((c) => c.clientId === clientId);
  }

  approved(userId: number, clientId: string): Set<string> {
    return this.approvals.get(`${userId}:${clientId}`) ?? new Set();
  }

  approve(userId: number, clientId: string, scopes: string[]): void {
    const set = new Set([...this.approved(userId, clientId), ...scopes]);
    this.approvals.set(`${userId}:${clientId}`, set);
  }

  issueCode(clientId: string, userId: number, scopes: string[], redirectUri: string): string {
    const code = randomBytes(16).toString('hex');
    this.codes.set(code, { clientId, userId, scopes, redirectUri });
    return code;
  }
}

/** Whether the client may redirect to this address: http(s) on one of its hosts. */
export function redirectAllowed(client: OAuthClient, redirectUri: string): boolean {
  try {
    const url = new URL(redirectUri);
    return (url.protocol === 'http:' || url.protocol === 'https:') && client.redirectHosts.includes(url.hostname);
  } catch {
    return false;
  }
}
