// The scheduled-job and API-log list pages through the console kit's shared behaviours.

import { kitSuite } from '../support/kitSuite.mjs'
import { INFRA_OPS_KIT_ROWS } from './kitRows.mjs'

kitSuite(INFRA_OPS_KIT_ROWS)
