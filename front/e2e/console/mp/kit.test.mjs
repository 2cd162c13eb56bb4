// The official-account list pages through the console kit's shared behaviours.

import { kitSuite } from '../support/kitSuite.mjs'
import { MP_KIT_ROWS } from './kitRows.mjs'

kitSuite(MP_KIT_ROWS)
