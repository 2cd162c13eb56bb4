import { kitSuite } from '../support/kitSuite.mjs'

import { AI_KIT_ROWS } from './kitRows.mjs'

kitSuite(AI_KIT_ROWS)
