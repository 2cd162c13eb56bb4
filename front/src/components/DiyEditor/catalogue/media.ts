// The picture and text widgets: picture, carousel, title bar, video, divider, magic cube, hot zone.

import { DEFAULT_CAROUSEL_PICTURES } from '../settings'
import type { MagicCubeArea } from '../magicCube'
import type { ComponentStyle, DiyComponent } from './types'

const plainStyle = (): ComponentStyle => ({ bgType: 'color', bgColor: '#fff', marginBottom: 8 })

export interface ImageBarProperty {
  imgUrl: string
  url: string
  style: ComponentStyle
}

export const ImageBar: DiyComponent<ImageBarProperty> = {
  id: 'ImageBar',
  name: '图片展示',
  icon: 'ep:picture',
  property: { imgUrl: '', url: '', style: plainStyle() },
}

export interface CarouselItem {
  type: 'img' | 'video'
  /** The picture, or the video's cover. */
  imgUrl: string
  videoUrl: string
  url: string
}

export interface CarouselProperty {
  type: 'default' | 'card'
  indicator: 'dot' | 'number'
  autoplay: boolean
  /** Seconds between slides. */
  interval: number
  items: CarouselItem[]
  style: ComponentStyle
}

export const Carousel: DiyComponent<CarouselProperty> = {
  id: 'Carousel',
  name: '轮播图',
  icon: 'system-uicons:carousel',
  property: {
    type: 'default',
    indicator: 'dot',
    autoplay: false,
    interval: 3,
    items: DEFAULT_CAROUSEL_PICTURES.map((imgUrl): CarouselItem => ({ type: 'img', imgUrl, videoUrl: '', url: '' })),
    style: plainStyle(),
  },
}

export interface TitleBarMore {
  show: boolean
  type: 'text' | 'icon' | 'all'
  text: string
  url: string
}

export interface TitleBarProperty {
  title: string
  description: string
  titleSize: number
  descriptionSize: number
  titleWeight: number
  descriptionWeight: number
  textAlign: 'left' | 'center'
  titleColor: string
  descriptionColor: string
  more: TitleBarMore
  style: ComponentStyle
}

export const TitleBar: DiyComponent<TitleBarProperty> = {
  id: 'TitleBar',
  name: '标题栏',
  icon: 'material-symbols:line-start',
  property: {
    title: '主标题',
    description: '副标题',
    titleSize: 16,
    descriptionSize: 12,
    titleWeight: 400,
    descriptionWeight: 200,
    textAlign: 'left',
    // The alpha of 10 is what stored documents carry; browsers clamp it to 1.
    titleColor: 'rgba(50, 50, 51, 10)',
    descriptionColor: 'rgba(150, 151, 153, 10)',
    more: { show: false, type: 'icon', text: '查看更多', url: '' },
    style: { bgType: 'color', bgColor: '#fff' },
  },
}

export interface VideoPlayerProperty {
  videoUrl: string
  posterUrl: string
  autoplay: boolean
  style: ComponentStyle
}

export const VideoPlayer: DiyComponent<VideoPlayerProperty> = {
  id: 'VideoPlayer',
  name: '视频播放',
  icon: 'ep:video-play',
  property: {
    videoUrl: '',
    posterUrl: '',
    autoplay: false,
    style: { bgType: 'color', bgColor: '#fff', marginBottom: 8, height: 300 },
  },
}

export interface DividerProperty {
  height: number
  lineWidth: number
  paddingType: 'none' | 'horizontal'
  lineColor: string
  borderType: 'solid' | 'dashed' | 'dotted' | 'none'
}

export const Divider: DiyComponent<DividerProperty> = {
  id: 'Divider',
  name: '分割线',
  icon: 'tdesign:component-divider-vertical',
  property: { height: 30, lineWidth: 1, paddingType: 'none', lineColor: '#dcdfe6', borderType: 'solid' },
}

export interface MagicCubeItem extends MagicCubeArea {
  imgUrl: string
  url: string
}

export interface MagicCubeProperty {
  borderRadiusTop: number
  borderRadiusBottom: number
  space: number
  list: MagicCubeItem[]
  style: ComponentStyle
}

export const MagicCube: DiyComponent<MagicCubeProperty> = {
  id: 'MagicCube',
  name: '广告魔方',
  icon: 'bi:columns',
  property: { borderRadiusTop: 0, borderRadiusBottom: 0, space: 0, list: [], style: plainStyle() },
}

/** A hot zone in pixels of the 375 px wide picture. */
export interface HotZoneItem {
  left: number
  top: number
  width: number
  height: number
  name: string
  url: string
}

export interface HotZoneProperty {
  imgUrl: string
  list: HotZoneItem[]
  style: ComponentStyle
}

export const HotZone: DiyComponent<HotZoneProperty> = {
  id: 'HotZone',
  name: '热区',
  icon: 'tabler:hand-click',
  property: { imgUrl: '', list: [], style: plainStyle() },
}
