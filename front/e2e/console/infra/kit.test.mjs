import { kitSuite } from '../support/kitSuite.mjs'

import { INFRA_KIT_ROWS } from './kitRows.mjs'

kitSuite(INFRA_KIT_ROWS)
