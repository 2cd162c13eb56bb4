import { kitSuite } from '../support/kitSuite.mjs'

import { BPM_MODEL_KIT_ROWS } from './kitRows.mjs'

kitSuite(BPM_MODEL_KIT_ROWS)
