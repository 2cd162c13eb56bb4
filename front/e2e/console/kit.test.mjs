// The kit's own list pages and the exam administration lists through the console kit's shared
// behaviours (support/kitSuite.mjs).

import { KIT_ROWS } from './kitRows.mjs'
import { kitSuite } from './support/kitSuite.mjs'

kitSuite(KIT_ROWS, { kitChecks: true })
