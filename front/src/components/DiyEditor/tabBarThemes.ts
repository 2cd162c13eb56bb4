// Colour themes of the tab bar: choosing one sets the tab bar's active colour.

import type { TabBarProperty } from './catalogue/frame'

export interface TabBarTheme {
  id: string
  name: string
  color: string
}

export const TAB_BAR_THEMES: readonly TabBarTheme[] = [
  { id: 'red', name: '中国红', color: '#d10019' },
  { id: 'orange', name: '桔橙', color: '#f37b1d' },
  { id: 'gold', name: '明黄', color: '#fbbd08' },
  { id: 'green', name: '橄榄绿', color: '#8dc63f' },
  { id: 'cyan', name: '天青', color: '#1cbbb4' },
  { id: 'blue', name: '海蓝', color: '#0081ff' },
  { id: 'purple', name: '姹紫', color: '#6739b6' },
  { id: 'brightRed', name: '嫣红', color: '#e54d42' },
  { id: 'forestGreen', name: '森绿', color: '#39b54a' },
  { id: 'mauve', name: '木槿', color: '#9c26b0' },
  { id: 'pink', name: '桃粉', color: '#e03997' },
  { id: 'brown', name: '棕褐', color: '#a5673f' },
  { id: 'grey', name: '玄灰', color: '#8799a3' },
  { id: 'gray', name: '草灰', color: '#aaaaaa' },
  { id: 'black', name: '墨黑', color: '#333333' },
]

/** Puts a theme on a tab bar: its id and its active colour. An unknown id changes nothing. */
export function applyTabBarTheme(tabBar: TabBarProperty, themeId: string): void {
  const theme = TAB_BAR_THEMES.find((candidate) => candidate.id === themeId)
  if (theme === undefined) return
  tabBar.theme = theme.id
  tabBar.style.activeColor = theme.color
}
