import { AI_AREA } from './ai/index.js';
import type { ConsoleArea } from './area.js';
import { BPM_AREA } from './bpm/index.js';
import { BPM_LIBRARY_AREA } from './bpmLibrary/index.js';
import { BPM_MODELS_AREA } from './bpmModels/index.js';
import { BPM_DETAIL_AREA } from './bpmDetail/index.js';
import { BPM_ENGINE_AREA } from './bpmEngine/index.js';
import { BPM_TASKS_AREA } from './bpmTasks/index.js';
import { CRM_AREA } from './crm/index.js';
import { ERP_AREA } from './erp/index.js';
import { INFRA_AREA } from './infra/index.js';
import { INFRA_DEMO_AREA } from './infraDemo/index.js';
import { INFRA_OPS_AREA } from './infraOps/index.js';
import { MALL_AREA } from './mall/index.js';
import { MALL_ACTIVITY_AREA } from './mallActivity/index.js';
import { MALL_CONTENT_AREA } from './mallContent/index.js';
import { MALL_COUPON_AREA } from './mallCoupon/index.js';
import { MALL_DELIVERY_AREA } from './mallDelivery/index.js';
import { MALL_DIY_AREA } from './mallDiy/index.js';
import { MALL_STATS_AREA } from './mallStats/index.js';
import { MALL_PRODUCT_AREA } from './mallProduct/index.js';
import { MALL_SPU_EDITOR_AREA } from './mallSpuEditor/index.js';
import { MALL_TRADE_AREA } from './mallTrade/index.js';
import { MEMBER_AREA } from './member/index.js';
import { MP_AREA } from './mp/index.js';
import { IOT_AREA } from './iot/index.js';
import { PAY_AREA } from './pay/index.js';
import { SYSTEM_ACCESS_AREA } from './systemAccess/index.js';
import { SYSTEM_ACCOUNTS } from './systemAccounts/index.js';
import { SYSTEM_MESSAGES_AREA } from './systemMessages/index.js';

/** The console areas the room serves besides the kit's own pages and exam administration. */
export const CONSOLE_AREAS: ConsoleArea[] = [
  ERP_AREA,
  MP_AREA,
  IOT_AREA,
  PAY_AREA,
  MEMBER_AREA,
  SYSTEM_ACCESS_AREA,
  SYSTEM_ACCOUNTS,
  AI_AREA,
  SYSTEM_MESSAGES_AREA,
  INFRA_AREA,
  INFRA_OPS_AREA,
  INFRA_DEMO_AREA,
  CRM_AREA,
  MALL_AREA,
  MALL_STATS_AREA,
  MALL_DELIVERY_AREA,
  MALL_PRODUCT_AREA,
  MALL_SPU_EDITOR_AREA,
  MALL_TRADE_AREA,
  MALL_ACTIVITY_AREA,
  MALL_CONTENT_AREA,
  MALL_COUPON_AREA,
  MALL_DIY_AREA,
  BPM_AREA,
  BPM_LIBRARY_AREA,
  BPM_MODELS_AREA,
  BPM_DETAIL_AREA,
  BPM_ENGINE_AREA,
  BPM_TASKS_AREA,
];
