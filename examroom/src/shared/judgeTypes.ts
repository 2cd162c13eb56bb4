/** Suffix of the judge's judgementFor<type> request per question type; other types are not judged. */
export const JUDGE_TYPE_BY_SUBJECT: Readonly<Record<string, string>> = {
  选择题: 'Choice',
  编程题: 'C',
  程序设计: 'Mysql',
  网络题: 'Brower',
  文件处理: 'File',
  文字: 'Word',
  演示: 'Pptx',
  图像处理: 'PS',
  表格: 'Excel',
  windows网络设置: 'EdgeDummy',
  邮箱: 'EmailDummy',
};

export const JUDGE_TYPES: readonly string[] = Object.values(JUDGE_TYPE_BY_SUBJECT);

/** The folder name under a question folder's subject for each simulated application's answers. */
export const DUMMY_SUBJECT = { edge: 'windows网络设置', email: '邮箱' } as const;
