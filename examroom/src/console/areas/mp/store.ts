import type { ServerState } from '../../../server/state.js';
import { SAMPLE_ARTICLES, SAMPLE_PICTURE, SAMPLE_VIDEO, SAMPLE_VOICE } from './samples.js';

export interface Material {
  id: number;
  accountId: number;
  permanent: boolean;
  type: string;
  mediaId: string;
  name: string;
  url: string;
  title: string;
  introduction: string;
  createTime: number;
}

export interface Article extends Record<string, unknown> {
  title?: string;
  thumbUrl?: string;
}

export interface NewsItem {
  accountId: number;
  mediaId: string;
  articleId: string;
  content: { newsItem: Article[] };
  updateTime: number;
}

/** What the official-account endpoints keep beyond the generic tables, one store per room. */
export class MpStore {
  materials: Material[] = [];
  drafts: NewsItem[] = [];
  published: NewsItem[] = [];
  menus = new Map<number, Array<Record<string, unknown>>>();
  private next = 1;

  constructor() {
    const now = Date.now();
    for (const accountId of [1, 2]) {
      this.addMaterial({ accountId, permanent: true, type: 'image', name: 'campus.png', url: SAMPLE_PICTURE, title: '', introduction: '' }, now - 5_000);
      this.addMaterial({ accountId, permanent: true, type: 'voice', name: 'greeting.amr', url: SAMPLE_VOICE, title: '', introduction: '' }, now - 4_000);
      this.addMaterial({ accountId, permanent: true, type: 'video', name: 'lab-tour.mp4', url: SAMPLE_VIDEO, title: '实训室参观', introduction: '信息工程系实训室一览' }, now - 3_000);
    }
    // Enough images for a second picker page on the first account.
    for (let i = 1; i <= 11; i++) {
      this.addMaterial({ accountId: 1, permanent: true, type: 'image', name: `课堂照片${i}.png`, url: SAMPLE_PICTURE, title: '', introduction: '' }, now - 10_000 - i);
    }
    const cover = (a: { title: string; url: string }) => ({ ...a, author: '信息工程系', digest: a.title, content: `<p>${a.title}</p>`, contentSourceUrl: a.url, thumbMediaId: 'MEDIA_1', thumbUrl: SAMPLE_PICTURE, showCoverPic: '', needOpenComment: '', onlyFansCanComment: '' });
    this.drafts.push({ accountId: 1, mediaId: this.mediaId('DRAFT'), articleId: '', content: { newsItem: SAMPLE_ARTICLES.map(cover) }, updateTime: now });
    for (let i = 0; i < 12; i++) {
      const article = cover({ title: `第 ${i + 1} 期 · 信息技术周报`, url: `https://www.xinghe.edu.cn/weekly/${i + 1}` });
      this.published.push({ accountId: 1, mediaId: this.mediaId('PUB'), articleId: this.mediaId('ARTICLE'), content: { newsItem: [article] }, updateTime: now - i * 1000 });
    }
    this.menus.set(1, [
      { id: 1, parentId: 0, accountId: 1, name: '教学', type: '', menuKey: '' },
      { id: 2, parentId: 1, accountId: 1, name: '本周课表', type: 'click', menuKey: 'TIMETABLE', replyMessageType: 'text', replyContent: '本周课表请见教务系统。' },
      { id: 3, parentId: 1, accountId: 1, name: '考试安排', type: 'view', menuKey: '', url: 'https://www.xinghe.edu.cn/exam' },
      { id: 4, parentId: 0, accountId: 1, name: '官网', type: 'view', menuKey: '', url: 'https://www.xinghe.edu.cn' },
    ]);
  }

  mediaId(kind: string): string {
    return `${kind}_${String(this.next++).padStart(6, '0')}`;
  }

  addMaterial(values: Omit<Material, 'id' | 'mediaId' | 'createTime'>, time = Date.now()): Material {
    const material = { ...values, id: this.next, mediaId: this.mediaId('MEDIA'), createTime: time };
    this.materials.push(material);
    return material;
  }
}

const stores = new WeakMap<ServerState, MpStore>();

export function mpStore(state: ServerState): MpStore {
  let store = stores.get(state);
  if (!store) {
    store = new MpStore();
    stores.set(state, store);
  }
  return store;
}
