import { buildViewRegistry } from './viewRegistry'

/**
 * The admin console's pages (every folder of src/views that is not the exam client's; see
 * `viewRegistry`), each loaded on first use.
 */
export const consoleViews = buildViewRegistry(
  import.meta.glob([
    '../views/**/*.vue',
    '!../views/Email/**',
    '!../views/Error/**',
    '!../views/Login/**',
    '!../views/Redirect/**',
    '!../views/Setting/**',
    '!../views/WindowsSystemSetting/**',
    '!../views/dialog/**',
    '!../views/examPaper/**',
    '!../views/index/**',
    '!../views/paperPractice/**',
    '!../views/pictureDialog/**',
    '!../views/selfTraining/**',
    '!../views/sprintTraining/**',
    '!../views/wrongBook/**',
  ]),
)
