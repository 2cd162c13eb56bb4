/** Shapes of the sample data, as the exam server keeps and sends them. */

export interface Tenant {
  id: number;
  name: string;
  /** Addresses under which the school's server is reached (the login page looks the school up by them). */
  websites: string[];
}

export interface Student {
  id: number;
  tenantId: number;
  username: string;
  password: string;
  nickname: string;
  /** Identity-card number (login mode "4"). */
  sfz: string;
  sex: '0' | '1';
  deptId: number;
}

export interface AnswerOption {
  answerId: string;
  content: string;
  /** "0" marks the correct option. */
  isRight: '0' | '1';
}

export interface QuestionFile {
  /** Name of a material served by the exam server; made into an absolute URL when sent. */
  material: string;
  fileName: string;
  /** "1" material to open, "2" standard answer. */
  fileType: string;
}

export interface Question {
  quId: string;
  quNum: string;
  schemeId: string;
  subjectName: string;
  content: string;
  analysis: string;
  answerList: AnswerOption[];
  fileUploads: QuestionFile[];
  tname?: string;
  /** Expected final answers of a simulated-application question (never sent to the client). */
  dummyKey?: Record<string, string>;
}

export interface SchemeRow {
  schemeId: string;
  spName: string;
  quTitle: string;
  subtotalScore: string;
  quNumbers: number;
  quScores: string;
  sort: number;
}

/** Paper parameters as the server sends them (`educationPaperParam`): texts, "0" means yes. */
export type PaperParam = Record<string, string>;

export interface PaperSession {
  batch: string;
  startTime: string;
  endTime: string;
  /** Minutes after the start from which handing in is allowed. */
  allowSubmission: string;
}

export interface Paper {
  paperId: string;
  taskId: string;
  num: number;
  durationMinutes: number;
  questions: Question[];
  schemes: SchemeRow[];
  param: PaperParam;
  session?: PaperSession;
  analysis: string;
}

export interface Task {
  taskId: string;
  taskName: string;
  taskSpecialty: string;
  /** Exam mode of the task: 0 practice, 1 formal, 2 高考模式, 3 sprint, 4 随机, 5 模块分类, 6 AI智能组卷. */
  taskType: number;
  tenantId: number;
  paperIds: string[];
  /** "0" a template that teachers copy parts from, "1" an ordinary task (dictionary sys_yes_no). */
  isTemplate?: '0' | '1';
  /** "0" enabled, "1" disabled: students see enabled tasks only. */
  status?: '0' | '1';
  /** Milliseconds since the epoch. */
  createTime?: number;
  /** Console account that made the task. */
  creatorId?: number;
  /** Students who sit the task; absent: every student of the school. */
  studentIds?: number[];
}

export interface MenuNode {
  id: number;
  parentId: number;
  name: string;
  path: string;
  component: string | null;
  componentName: string | null;
  icon: string;
  visible: boolean;
  keepAlive: boolean;
  alwaysShow: boolean;
  redirect?: string;
  children?: MenuNode[];
}

export interface DictRow {
  dictType: string;
  value: string;
  label: string;
  colorType: string;
  cssClass: string;
}

export interface Specialty {
  id: number;
  name: string;
  parentId: number;
}

export type WrongQuestion = Record<string, unknown> & { id: number; userId: number };

export interface Material {
  name: string;
  contentType: string;
  data: Buffer;
}
