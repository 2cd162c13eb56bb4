import type { HttpDouble } from './double.js';

/** What every double offers of its HTTP server: its address, request log and fault rules. */
export abstract class DoubleFacade {
  double!: HttpDouble;

  get url(): string {
    return this.double.url;
  }

  get log() {
    return this.double.log;
  }

  get faults() {
    return this.double.faults;
  }
}
