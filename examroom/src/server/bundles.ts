import type { Catalogue } from '../data/catalogue.js';
import { MATERIALS_PLACEHOLDER } from '../data/papers.js';
import type { Paper, Question, Student } from '../data/types.js';

export const MATERIALS_PATH = '/materials';

export function materialUrl(baseUrl: string, name: string): string {
  return `${baseUrl}${MATERIALS_PATH}/${encodeURIComponent(name)}`;
}

/** A question as the client receives it: absolute material addresses, no judging key. */
export function questionOut(q: Question, baseUrl: string): Record<string, unknown> {
  const { dummyKey: _key, fileUploads, content, ...rest } = q;
  return {
    ...rest,
    content: content.split(MATERIALS_PLACEHOLDER).join(`${baseUrl}${MATERIALS_PATH}`),
    fileUploads: fileUploads.map((f) => ({ url: materialUrl(baseUrl, f.material), fileName: f.fileName, fileType: f.fileType })),
  };
}

export function paperScore(paper: Paper): number {
  return paper.schemes.reduce((sum, s) => sum + (Number(s.subtotalScore) || 0), 0);
}

/** The candidate card of a student for a paper. */
export function candidateCard(catalogue: Catalogue, paper: Paper, student: Student): Record<string, string> {
  return {
    nickName: student.nickname,
    schoolName: catalogue.tenantById(student.tenantId)?.name ?? '',
    batch: paper.session?.batch ?? '',
    userName: student.username,
    sfz: student.sfz,
    taskName: catalogue.task(paper.taskId)?.taskName ?? '',
    paperScore: String(paperScore(paper)),
    queNum: String(paper.questions.length),
    answerTime: `${paper.durationMinutes}分钟`,
    sex: student.sex,
  };
}

/** `PaperBundle`: everything the client stores when a paper is loaded. */
export function paperBundle(catalogue: Catalogue, paper: Paper, student: Student, baseUrl: string): Record<string, unknown> {
  return {
    paperId: paper.paperId,
    taskId: paper.taskId,
    examQuestionList: paper.questions.map((q) => questionOut(q, baseUrl)),
    educationPaperSchemeList: paper.schemes,
    stuInfoPaper: candidateCard(catalogue, paper, student),
    educationPaperParam: paper.param,
    educationPaperSession: paper.session
      ? { startTime: paper.session.startTime, endTime: paper.session.endTime, allowSubmission: paper.session.allowSubmission, batch: paper.session.batch }
      : null,
  };
}
