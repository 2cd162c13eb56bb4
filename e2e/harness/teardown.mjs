// Clean-up that always runs to the end: steps run in reverse order of
// registration, each even when an earlier one failed, and every failure is
// reported. A half-done clean-up would leave a host or a window manager
// running and hang or disturb the suites that follow.

export function createTeardown() {
  const steps = [];
  return {
    /** Registers `step`, a function that may return a promise. */
    add(step) {
      steps.push(step);
    },
    async run() {
      const errors = [];
      while (steps.length > 0) {
        const step = steps.pop();
        try {
          await step();
        } catch (error) {
          errors.push(error);
        }
      }
      if (errors.length === 1) {
        throw errors[0];
      }
      if (errors.length > 1) {
        throw new AggregateError(errors, `clean-up failed: ${errors.map((error) => error.message).join('; ')}`);
      }
    },
  };
}
