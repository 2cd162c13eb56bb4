import { kitSuite } from '../support/kitSuite.mjs'

import { SYSTEM_ACCOUNTS_KIT_ROWS } from './kitRows.mjs'

kitSuite(SYSTEM_ACCOUNTS_KIT_ROWS)
