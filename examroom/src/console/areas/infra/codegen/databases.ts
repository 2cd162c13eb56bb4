/** One column of a database table as the data source describes it. */
export interface DbColumn {
  name: string;
  /** The database type, as "bigint", "varchar", "datetime". */
  type: string;
  comment: string;
  nullable: boolean;
  primaryKey?: boolean;
}

export interface DbTable {
  name: string;
  comment: string;
  columns: DbColumn[];
}

const id = (comment: string): DbColumn => ({ name: 'id', type: 'bigint', comment, nullable: false, primaryKey: true });
const col = (name: string, type: string, comment: string, nullable = true): DbColumn => ({ name, type, comment, nullable });
const AUDIT: DbColumn[] = [
  col('creator', 'varchar', '创建者'), col('create_time', 'datetime', '创建时间', false),
  col('updater', 'varchar', '更新者'), col('update_time', 'datetime', '更新时间', false), col('deleted', 'bit', '是否删除', false),
];

/** The tables each data source holds, by data source id (0 is the server's own database). */
export const DATABASES: Record<number, DbTable[]> = {
  0: [
    { name: 'exam_task', comment: '考试任务', columns: [id('任务编号'), col('name', 'varchar', '任务名称', false), col('task_type', 'tinyint', '任务类型', false), col('start_time', 'datetime', '开始时间'), col('status', 'tinyint', '状态', false), col('remark', 'varchar', '备注'), ...AUDIT] },
    { name: 'exam_question', comment: '试题', columns: [id('试题编号'), col('content', 'text', '题干', false), col('qu_level', 'tinyint', '难度'), col('score', 'decimal', '分值'), col('analysis', 'text', '解析'), ...AUDIT] },
    { name: 'exam_score', comment: '考试成绩', columns: [id('成绩编号'), col('task_id', 'bigint', '任务编号', false), col('student_id', 'bigint', '学生编号', false), col('score', 'decimal', '得分'), col('passed', 'bit', '是否及格'), ...AUDIT] },
    { name: 'lab_room', comment: '机房', columns: [id('机房编号'), col('name', 'varchar', '机房名称', false), col('seat_count', 'int', '座位数'), col('picture', 'varchar', '机房照片'), ...AUDIT] },
    { name: 'course_category', comment: '课程分类', columns: [id('分类编号'), col('name', 'varchar', '分类名称', false), col('parent_id', 'bigint', '上级分类', false), col('sort', 'int', '显示顺序'), ...AUDIT] },
    { name: 'course_chapter', comment: '课程章节', columns: [id('章节编号'), col('category_id', 'bigint', '课程分类', false), col('title', 'varchar', '章节标题', false), col('hours', 'int', '学时'), ...AUDIT] },
  ],
  1: [
    { name: 'edu_student', comment: '学生', columns: [id('学号'), col('name', 'varchar', '姓名', false), col('sex', 'tinyint', '性别'), col('birthday', 'date', '出生日期'), col('class_id', 'bigint', '班级'), ...AUDIT] },
    { name: 'edu_class', comment: '班级', columns: [id('班级编号'), col('name', 'varchar', '班级名称', false), col('major', 'varchar', '专业'), col('grade', 'int', '年级'), ...AUDIT] },
    { name: 'edu_course', comment: '课程', columns: [id('课程编号'), col('name', 'varchar', '课程名称', false), col('credit', 'decimal', '学分'), col('teacher', 'varchar', '任课教师'), ...AUDIT] },
  ],
  2: [
    { name: 'lab_device', comment: '实训设备', columns: [id('设备编号'), col('name', 'varchar', '设备名称', false), col('model', 'varchar', '型号'), col('bought_on', 'date', '购置日期'), ...AUDIT] },
    { name: 'lab_booking', comment: '机房预约', columns: [id('预约编号'), col('room_id', 'bigint', '机房', false), col('teacher', 'varchar', '预约教师', false), col('start_time', 'datetime', '开始时间', false), col('end_time', 'datetime', '结束时间', false), ...AUDIT] },
  ],
};

/** The table `name` of a data source, or undefined. */
export function dbTable(dataSourceId: number, name: string): DbTable | undefined {
  return DATABASES[dataSourceId]?.find((t) => t.name === name);
}
