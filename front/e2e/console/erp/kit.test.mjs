// The ERP console's list pages through the console kit's shared behaviours.

import { kitSuite } from '../support/kitSuite.mjs'
import { ERP_KIT_ROWS } from './kitRows.mjs'

kitSuite(ERP_KIT_ROWS)
