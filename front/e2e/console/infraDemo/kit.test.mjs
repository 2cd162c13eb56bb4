import { kitSuite } from '../support/kitSuite.mjs'

import { INFRA_DEMO_KIT_ROWS } from './kitRows.mjs'

kitSuite(INFRA_DEMO_KIT_ROWS)
