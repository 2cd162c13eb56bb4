// The window's own line icons (16 × 16, drawn with the current text colour).

export type IconName =
  | 'add'
  | 'arrow-left'
  | 'arrow-right'
  | 'back'
  | 'arrow-up'
  | 'arrow-down'
  | 'complete'
  | 'delete'
  | 'logo'
  | 'edit'
  | 'help'
  | 'more'
  | 'share'
  | 'search'

/** SVG path data per icon; the logo is drawn separately because it is filled. */
export const ICON_PATHS: Readonly<Record<Exclude<IconName, 'logo'>, string>> = {
  add: 'M8 2.5v11M2.5 8h11',
  'arrow-left': 'M10 3 5 8l5 5',
  'arrow-right': 'M6 3l5 5-5 5',
  back: 'M13.5 8h-11M7 3.5 2.5 8 7 12.5',
  'arrow-up': 'M3 10.5 8 5.5l5 5',
  'arrow-down': 'M3 5.5 8 10.5l5-5',
  complete: 'M2.5 8.5 6 12l7.5-8',
  delete: 'M2.5 4h11M6 4V2.5h4V4M4 4l.7 9.5h6.6L12 4M6.8 6.5v4.5M9.2 6.5v4.5',
  edit: 'M10.5 2.5l3 3L5.5 13.5H2.5v-3zM9 4l3 3',
  help: 'M8 14.5A6.5 6.5 0 1 0 8 1.5a6.5 6.5 0 0 0 0 13zM6.2 6.2A1.9 1.9 0 1 1 8.6 8c-.4.2-.6.5-.6.9v.6M8 11.3v.2',
  more: 'M3 8h.01M8 8h.01M13 8h.01',
  search: 'M6.8 11.6a4.8 4.8 0 1 0 0-9.6 4.8 4.8 0 0 0 0 9.6zM10.3 10.3 14 14',
  share: 'M9.5 2.5h4v4M13.5 2.5 7.5 8.5M12 9.5v4H2.5V4h4',
}
