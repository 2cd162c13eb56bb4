// Addresses the home and practice pages lead to.

export const HOME_PATH = '/index'
export const SELF_TRAINING_PATH = '/selfTraining'
export const TRAINING_LIST_PATH = '/selfTraining/trainingList'
export const WRONG_BOOK_PATH = '/wrongBook'
export const INFO_ENTER_PATH = '/examPaper/infoEnter'
export const PAPER_INFO_PATH = '/examPaper/paperInfo'
