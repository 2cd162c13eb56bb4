import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** Dictionaries of the AI pages: platforms, model types, drawing and music states, writing choices. */
export const AI_DICTS: DictRow[] = [
  ...rows('ai_platform', [
    ['TongYi', '通义千问', 'primary'], ['YiYan', '文心一言', 'primary'], ['DeepSeek', 'DeepSeek', 'primary'], ['ZhiPu', '智谱', 'primary'],
    ['XingHuo', '星火', 'primary'], ['SiliconFlow', '硅基流动', 'primary'], ['OpenAI', 'OpenAI', 'success'], ['Ollama', 'Ollama', 'info'],
    ['StableDiffusion', 'StableDiffusion', 'warning'], ['Midjourney', 'Midjourney', 'warning'], ['Suno', 'Suno', 'danger'],
  ]),
  ...rows('ai_model_type', [['1', '对话', 'primary'], ['2', '图片', 'success'], ['3', '语音', 'info'], ['4', '视频', 'warning'], ['5', '向量', 'danger'], ['6', '重排序', 'info']]),
  ...rows('ai_image_status', [['10', '进行中', 'primary'], ['20', '已完成', 'success'], ['30', '已失败', 'danger']]),
  ...rows('ai_music_status', [['10', '进行中', 'primary'], ['20', '已完成', 'success'], ['30', '已失败', 'danger']]),
  ...rows('ai_generate_mode', [['1', '描述模式', 'primary'], ['2', '歌词模式', 'success']]),
  ...rows('ai_write_type', [['1', '撰写', 'primary'], ['2', '回复', 'success']]),
  ...rows('ai_write_length', [['1', '自动'], ['2', '短'], ['3', '中等'], ['4', '长']]),
  ...rows('ai_write_format', [['1', '自动'], ['2', '电子邮件'], ['3', '消息'], ['4', '评论'], ['5', '段落'], ['6', '文章'], ['7', '博客文章'], ['8', '想法'], ['9', '大纲']]),
  ...rows('ai_write_tone', [['1', '自动'], ['2', '友善'], ['3', '随意'], ['4', '友好'], ['5', '专业'], ['6', '诙谐'], ['7', '有趣'], ['8', '正式']]),
  ...rows('ai_write_language', [['1', '自动'], ['2', '中文'], ['3', '英文'], ['4', '韩语'], ['5', '日语']]),
];
