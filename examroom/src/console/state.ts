import type { Catalogue } from '../data/catalogue.js';
import { CONSOLE_ACCOUNTS, type ConsoleAccount } from './accounts.js';
import { CaptchaBook } from './captcha/captchaBook.js';
import { FileStore } from './files.js';
import { OAuthBook } from './oauth2.js';
import { SmsBook } from './sms.js';
import { SocialBook } from './social.js';
import { StaffPasswords } from './staffAccounts.js';
import { ConsoleTable } from './table.js';
import { DEFAULT_CONSOLE_SETTINGS, type ConsoleSettings } from './settings.js';
import { CONSOLE_TABLES } from './tables/index.js';
import type { TableDescriptor } from './types.js';

/** Everything the console's endpoints keep while the room runs (fresh per room). */
export class ConsoleState {
  readonly accounts: ConsoleAccount[];
  readonly settings: ConsoleSettings;
  readonly captcha = new CaptchaBook(() => this.settings);
  readonly files = new FileStore();
  readonly sms = new SmsBook();
  readonly social = new SocialBook();
  readonly oauth = new OAuthBook();
  readonly staffPasswords = new StaffPasswords();
  private readonly tables = new Map<string, ConsoleTable>();

  constructor(
    private readonly catalogue: Catalogue,
    settings: Partial<ConsoleSettings> = {},
  ) {
    this.accounts = CONSOLE_ACCOUNTS.map((a) => ({ ...a, postIds: [...a.postIds], roles: [...a.roles], permissions: [...a.permissions] }));
    this.settings = { ...DEFAULT_CONSOLE_SETTINGS, ...settings };
    for (const make of CONSOLE_TABLES) this.addTable(make(this.accounts, catalogue.students));
  }

  /** Declares one more table; its endpoints answer at once. */
  addTable(descriptor: TableDescriptor): ConsoleTable {
    if (this.tables.has(descriptor.prefix)) throw new Error(`console table ${descriptor.prefix} is declared twice`);
    const table = new ConsoleTable(descriptor, (type) => this.dictValues(type));
    this.tables.set(descriptor.prefix, table);
    return table;
  }

  table(prefix: string): ConsoleTable | undefined {
    return this.tables.get(prefix);
  }

  /** The table of a prefix that the room always has (users, departments, posts). */
  mustTable(prefix: string): ConsoleTable {
    const table = this.tables.get(prefix);
    if (!table) throw new Error(`console table ${prefix} is missing`);
    return table;
  }

  prefixes(): string[] {
    return [...this.tables.keys()];
  }

  account(id: number): ConsoleAccount | undefined {
    return this.accounts.find((a) => a.id === id);
  }

  accountByUsername(tenantId: number, username: string | undefined): ConsoleAccount | undefined {
    return this.accounts.find((a) => a.tenantId === tenantId && a.username === username);
  }

  dictValues(type: string): string[] | undefined {
    const values = this.catalogue.dicts.filter((d) => d.dictType === type).map((d) => d.value);
    return values.length > 0 ? values : undefined;
  }

  dictLabel(type: string, value: unknown): string | undefined {
    return this.catalogue.dicts.find((d) => d.dictType === type && d.value === String(value))?.label;
  }
}
