import { kitSuite } from '../support/kitSuite.mjs'
import { SYSTEM_ACCESS_ROWS } from './kitRows.mjs'

kitSuite(SYSTEM_ACCESS_ROWS)
