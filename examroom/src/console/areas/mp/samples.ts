// Sample data of the official-account pages: two accounts of the school, whose tag ids repeat,
// followers, messages of every kind and event, and reply rules. Media addresses start with
// MEDIA_PATH and are made absolute when served (the room's address is known only then).

export const MEDIA_PATH = '/mp-media';
export const SAMPLE_PICTURE = `${MEDIA_PATH}/campus.png`;
export const SAMPLE_VIDEO = `${MEDIA_PATH}/lab-tour.mp4`;
export const SAMPLE_VOICE = `${MEDIA_PATH}/greeting.amr`;

const DAY = 86_400_000;
const start = Date.now() - 40 * DAY;

export const ACCOUNTS = [
  {
    id: 1, name: '星河职院信息工程系', account: 'xinghe_it', appId: 'wx5a1c93e0f2b74d18', appSecret: 'd41f6e0b93a2c8e7f15b4a60c9d2e873',
    token: 'xingheit2024', aesKey: 'Qm3TzV8kLpR2xN7wJ4cY9bH6fD1gS5aE0uK8oI3tW2e', remark: '系部服务号', qrCodeUrl: '',
  },
  {
    id: 2, name: '星河职院招生办', account: 'xinghe_zsb', appId: 'wx9e27b4c1d05f6a83', appSecret: '7c2a9e1f04b6d3858e0f1a2b3c4d5e6f',
    token: 'xinghezsb2024', aesKey: '', remark: '招生咨询', qrCodeUrl: '',
  },
];

// [accountId, tagId, name, count]: tag ids are per account and repeat.
const TAG_ROWS: Array<[number, number, string, number]> = [
  [1, 100, '22级软件技术', 9],
  [1, 101, '23级网络技术', 8],
  [1, 102, '学生家长', 4],
  [1, 103, '校友', 3],
  [2, 100, '意向考生', 4],
  [2, 101, '已报名考生', 2],
  [2, 102, '考生家长', 1],
];
export const TAGS = TAG_ROWS.map(([accountId, tagId, name, count], i) => ({ id: i + 1, accountId, tagId, name, count, createTime: start + i * DAY }));

const SURNAMES = '王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐';
const GIVEN = ['子涵', '浩然', '欣怡', '宇轩', '梓萱', '俊杰', '雨桐', '思远', '佳怡', '博文'];

function follower(id: number, accountId: number, index: number) {
  return {
    id,
    accountId,
    openid: `o${accountId === 1 ? 'XhIt' : 'XhZs'}${String(7300 + index).padStart(6, '0')}Qw`,
    nickname: `${SURNAMES[index % SURNAMES.length]}${GIVEN[index % GIVEN.length]}`,
    avatar: index % 4 === 0 ? '' : SAMPLE_PICTURE,
    remark: index % 5 === 0 ? '班级信息员' : '',
    tagIds: accountId === 1 ? [100 + (index % 3), ...(index % 4 === 0 ? [103] : [])] : [100 + (index % 3)],
    subscribeStatus: index % 7 === 6 ? 1 : 0,
    subscribeTime: start + index * 3_600_000,
  };
}

export const FOLLOWERS = [
  ...Array.from({ length: 24 }, (_, i) => follower(i + 1, 1, i)),
  ...Array.from({ length: 6 }, (_, i) => follower(i + 25, 2, i + 24)),
];

type Message = Record<string, unknown> & { id: number };

const ARTICLES = [
  { title: '2024 年秋季新生报到须知', url: 'https://www.xinghe.edu.cn/news/2024/baodao', picUrl: SAMPLE_PICTURE },
  { title: '信息工程系实训室开放时间', url: 'https://www.xinghe.edu.cn/news/2024/shixun', picUrl: SAMPLE_PICTURE },
];

/** The first follower's history: every kind and event, enough for three chat pages. */
function history(): Message[] {
  const user = FOLLOWERS[0]!;
  const base = { userId: user.id, openid: user.openid, accountId: 1 };
  const kinds: Array<Record<string, unknown>> = [
    { type: 'event', event: 'subscribe', sendFrom: 1 },
    { type: 'text', content: '老师好，请问期末上机考试在哪个机房？', sendFrom: 1 },
    { type: 'text', content: '在实训楼 3 楼 305 机房，请提前 15 分钟到场。', sendFrom: 2 },
    { type: 'voice', mediaUrl: SAMPLE_VOICE, recognition: '好的谢谢老师', sendFrom: 1 },
    { type: 'image', mediaUrl: SAMPLE_PICTURE, sendFrom: 1 },
    { type: 'video', mediaUrl: SAMPLE_VIDEO, sendFrom: 1 },
    { type: 'shortvideo', mediaUrl: SAMPLE_VIDEO, sendFrom: 1 },
    { type: 'link', title: '机房座位表', description: '305 机房座位安排', url: 'https://www.xinghe.edu.cn/lab/305', sendFrom: 1 },
    { type: 'link', title: '可疑链接', description: '不应成为可点击的链接', url: 'javascript:alert(document.cookie)', sendFrom: 1 },
    { type: 'location', label: '星河职业学校实训楼', locationX: 23.1291, locationY: 113.2644, sendFrom: 1 },
    { type: 'music', title: '校歌', description: '星河之光', musicUrl: 'https://www.xinghe.edu.cn/media/song.mp3', hqMusicUrl: '', thumbMediaUrl: SAMPLE_PICTURE, sendFrom: 2 },
    { type: 'news', articles: ARTICLES, sendFrom: 2 },
    { type: 'event', event: 'CLICK', eventKey: 'EXAM_SCHEDULE', sendFrom: 1 },
    { type: 'event', event: 'VIEW', eventKey: 'https://www.xinghe.edu.cn', sendFrom: 1 },
    { type: 'event', event: 'scancode_waitmsg', eventKey: 'SIGN_IN', sendFrom: 1 },
    { type: 'event', event: 'pic_sysphoto', sendFrom: 1 },
    { type: 'event', event: 'location_select', sendFrom: 1 },
    { type: 'event', event: 'MASSSENDJOBFINISH', sendFrom: 1 },
    { type: 'miniprogrampage', title: '小程序卡片', sendFrom: 1 },
  ];
  const texts = ['明天的考试需要带学生证吗？', '需要带学生证和身份证。', '实训报告什么时候交？', '周五下午五点前交到系办。'];
  const rows: Array<Record<string, unknown>> = [...kinds];
  for (let i = 0; i < 14; i++) rows.push({ type: 'text', content: texts[i % texts.length], sendFrom: (i % 2) + 1 });
  return rows.map((row, i) => ({ id: i + 1, ...base, ...row, createTime: start + 30 * DAY + i * 600_000 }));
}

function others(from: number): Message[] {
  return FOLLOWERS.slice(1).map((user, i) => ({
    id: from + i,
    userId: user.id,
    openid: user.openid,
    accountId: user.accountId,
    type: 'text',
    content: user.accountId === 1 ? '请问 Python 程序设计课的作业提交地址是什么？' : '请问今年计算机网络技术专业招多少人？',
    sendFrom: 1,
    createTime: start + 20 * DAY + i * 3_600_000,
  }));
}

const OWN = history();
export const MESSAGES: Message[] = [...OWN, ...others(OWN.length + 1)];

const TEXT_REPLY = { responseMessageType: 'text' };
export const REPLY_RULES = [
  { id: 1, accountId: 1, type: 1, ...TEXT_REPLY, responseContent: '欢迎关注星河职院信息工程系！回复“课表”查看本周课表。' },
  { id: 2, accountId: 1, type: 2, requestMessageType: 'image', ...TEXT_REPLY, responseContent: '图片已收到，老师会尽快查看。' },
  { id: 3, accountId: 1, type: 3, requestKeyword: '课表', requestMatch: 1, ...TEXT_REPLY, responseContent: '本周课表请见教务系统。' },
  { id: 4, accountId: 1, type: 3, requestKeyword: '机房', requestMatch: 2, responseMessageType: 'news', responseArticles: ARTICLES },
  { id: 5, accountId: 2, type: 3, requestKeyword: '招生', requestMatch: 2, ...TEXT_REPLY, responseContent: '2024 年招生计划请见学校官网招生专栏。' },
];

export const SAMPLE_ARTICLES = ARTICLES;
