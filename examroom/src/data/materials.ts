import { zipBuffer } from '../shared/zip.js';
import { docx, pptx, xlsx } from './office.js';
import { solidPng } from './png.js';
import type { Material } from './types.js';

const text = (s: string) => Buffer.from(s, 'utf8');

/** The material files the exam server hands out, by the name used in their address. */
export async function buildMaterials(): Promise<Map<string, Material>> {
  const list: Material[] = [
    {
      name: 'sum.c',
      contentType: 'text/x-c; charset=utf-8',
      data: text('#include <stdio.h>\n\nint main(void) {\n  int n, sum = 0;\n  scanf("%d", &n);\n  /* 在此处补全代码：求 1 到 n 的和 */\n  printf("%d\\n", sum);\n  return 0;\n}\n'),
    },
    {
      name: 'sum_answer.c',
      contentType: 'text/x-c; charset=utf-8',
      data: text('#include <stdio.h>\n\nint main(void) {\n  int n, sum = 0;\n  scanf("%d", &n);\n  for (int i = 1; i <= n; i++) sum += i;\n  printf("%d\\n", sum);\n  return 0;\n}\n'),
    },
    {
      name: 'stu_score.sql',
      contentType: 'application/sql; charset=utf-8',
      data: text('CREATE TABLE stu_score (\n  id INT PRIMARY KEY,\n  name VARCHAR(20),\n  score INT\n);\nINSERT INTO stu_score VALUES (1, \'张三\', 86), (2, \'李四\', 92);\n'),
    },
    {
      name: 'index.htm',
      contentType: 'text/html; charset=utf-8',
      data: text('<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>我的主页</title></head>\n<body><h1>欢迎</h1><p>请按题目要求修改本页面。</p></body></html>\n'),
    },
    {
      name: 'filework.zip',
      contentType: 'application/zip',
      data: await zipBuffer([
        { name: '待整理/报告.txt', data: text('季度报告草稿\n') },
        { name: '待整理/图片/封面.png', data: solidPng(8, 8, [0, 113, 197]) },
        { name: '说明.txt', data: text('将"待整理"中的文件按类型分别放入新建的文件夹。\n') },
      ]),
    },
    {
      // Two dots in the name: saved under the question's file name with the last extension only.
      name: 'report.v2.docx',
      contentType: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
      data: await docx(['计算机基础考试文字处理素材', '请将标题设置为黑体、二号、居中。', '正文首行缩进两个字符。']),
    },
    {
      name: 'report_answer.docx',
      contentType: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
      data: await docx(['计算机基础考试文字处理素材（标准答案）']),
    },
    {
      name: 'scores.xlsx',
      contentType: 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet',
      data: await xlsx([
        ['姓名', '语文', '数学', '总分'],
        ['张三', 86, 92, ''],
        ['李四', 78, 95, ''],
      ]),
    },
    {
      name: 'slides.pptx',
      contentType: 'application/vnd.openxmlformats-officedocument.presentationml.presentation',
      data: await pptx('校园文化节'),
    },
    { name: 'photo.png', contentType: 'image/png', data: solidPng(64, 48, [200, 120, 40]) },
    { name: 'sample.png', contentType: 'image/png', data: solidPng(320, 200, [68, 114, 196]) },
  ];
  return new Map(list.map((m) => [m.name, m]));
}
