import type { DictRow } from '../../../data/types.js';

/** The leave example's leave types. */
export const BPM_ENGINE_DICTS: DictRow[] = [
  ['1', '事假', 'primary'], ['2', '病假', 'success'], ['3', '年假', 'warning'], ['4', '婚假', 'danger'], ['5', '产假', 'info'],
].map(([value, label, colorType]) => ({ dictType: 'bpm_oa_leave_type', value: value!, label: label!, colorType: colorType!, cssClass: '' }));
