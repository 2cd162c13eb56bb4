import { kitSuite } from '../support/kitSuite.mjs'

import { MEMBER_KIT_ROWS } from './kitRows.mjs'

kitSuite(MEMBER_KIT_ROWS)
