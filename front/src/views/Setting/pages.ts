// Which component shows each tab and each sub-page.
import type { Component } from 'vue'

import AppointPage from './children/AppointPage.vue'
import DictionaryPage from './children/DictionaryPage.vue'
import ExceptionPage from './children/ExceptionPage.vue'
import ImportPage from './children/ImportPage.vue'
import SyncPage from './children/SyncPage.vue'
import {
  clearSections,
  manageSections,
  mouseSections,
  preferenceSections,
  rewardsSections,
  shareSections,
  splitSections,
  urlSearchSections,
} from './children/data/simpleChildren'
import { dataPage } from './components/dataPage'
import type { ChildType, TabValue } from './tabs'
import AboutTab from './tabs/AboutTab.vue'
import DeviceTab from './tabs/DeviceTab.vue'
import LanguageTab from './tabs/LanguageTab.vue'
import OperateTab from './tabs/OperateTab.vue'
import OutlookTab from './tabs/OutlookTab.vue'
import PersonalTab from './tabs/PersonalTab.vue'
import SafeTab from './tabs/SafeTab.vue'
import SecurityTab from './tabs/SecurityTab.vue'
import StartupTab from './tabs/StartupTab.vue'
import {
  assistantSections,
  cookieSections,
  defaultSections,
  downloadSections,
  printSections,
  resetSections,
  sidebarSections,
  systemSections,
} from './tabs/data/simpleTabs'

export const tabViews: Readonly<Record<TabValue, Component>> = {
  personal: PersonalTab,
  security: SecurityTab,
  outlook: OutlookTab,
  sidebar: dataPage('SidebarTab', sidebarSections),
  tabs: StartupTab,
  operate: OperateTab,
  cookie: dataPage('CookieTab', cookieSections),
  default: dataPage('DefaultTab', defaultSections),
  language: LanguageTab,
  download: dataPage('DownloadTab', downloadSections),
  assistant: dataPage('AssistantTab', assistantSections),
  system: dataPage('SystemTab', systemSections),
  safe: SafeTab,
  print: dataPage('PrintTab', printSections),
  device: DeviceTab,
  reset: dataPage('ResetTab', resetSections),
  about: AboutTab,
}

export const childViews: Readonly<Record<ChildType, Component>> = {
  sync: SyncPage,
  rewards: dataPage('RewardsPage', rewardsSections),
  import: ImportPage,
  preference: dataPage('PreferencePage', preferenceSections),
  share: dataPage('SharePage', shareSections),
  exception: ExceptionPage,
  clear: dataPage('ClearPage', clearSections),
  urlsearch: dataPage('UrlSearchPage', urlSearchSections),
  appoint: AppointPage,
  mouse: dataPage('MousePage', mouseSections),
  split: dataPage('SplitPage', splitSections),
  manage: dataPage('ManagePage', manageSections),
  dictionary: DictionaryPage,
}
