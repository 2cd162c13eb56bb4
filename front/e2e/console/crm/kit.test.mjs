// The CRM console's list pages through the console kit's shared behaviours.

import { kitSuite } from '../support/kitSuite.mjs'
import { CRM_KIT_ROWS } from './kitRows.mjs'

kitSuite(CRM_KIT_ROWS)
