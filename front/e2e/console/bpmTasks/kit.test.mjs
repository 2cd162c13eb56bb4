import { kitSuite } from '../support/kitSuite.mjs'

import { BPM_TASKS_KIT_ROWS } from './kitRows.mjs'

kitSuite(BPM_TASKS_KIT_ROWS)
