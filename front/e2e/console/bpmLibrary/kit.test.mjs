import { kitSuite } from '../support/kitSuite.mjs'

import { BPM_LIBRARY_KIT_ROWS } from './kitRows.mjs'

kitSuite(BPM_LIBRARY_KIT_ROWS)
