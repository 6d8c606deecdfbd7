// When each step of the start happened, for the tests and measurements.
export const stats = { firstPixels: 0, scriptStart: performance.now() };
