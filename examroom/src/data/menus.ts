import type { MenuNode } from './types.js';

function card(id: number, name: string, path: string, component: string, icon: string): MenuNode {
  return { id, parentId: 5000, name, path, component, componentName: null, icon, visible: true, keepAlive: false, alwaysShow: true };
}

/** The student's menu tree: the home cards are the children of the first menu. */
export const STUDENT_MENUS: MenuNode[] = [
  {
    id: 5000,
    parentId: 0,
    name: '学生端',
    path: '/student',
    component: null,
    componentName: null,
    icon: 'ep:home-filled',
    visible: false,
    keepAlive: false,
    alwaysShow: true,
    children: [
      // A menu route named like a static route replaces it in the client's router (paths become
      // names: "self-training" → SelfTraining), so these paths keep clear of /selfTraining and
      // /wrongBook, which the home page opens by path.
      card(5016, '自主训练', 'self-study', 'selfTraining/index', 'ep:edit'),
      card(5017, '正式考试', 'formal-exam', 'selfTraining/trainingList/index', 'ep:document'),
      card(5022, '练习任务', 'practice-task', 'selfTraining/trainingList/index', 'ep:notebook'),
      card(5023, '冲刺任务', 'sprint-task', 'sprintTraining/index', 'ep:trophy'),
      card(5024, '错题集', 'error-book', 'wrongBook/index', 'ep:collection'),
    ],
  },
];

export const STUDENT_PERMISSIONS = ['exam:task:query', 'exam:paper:query', 'exam:error-question:query'];
export const STUDENT_ROLES = ['student'];
