// The angles of a strain rosette's gauges from the x axis, by layout; the
// engine turns their readings into strains.
export const rosetteAngles = {
  rectangular: ['0°', '45°', '90°'],
  delta: ['0°', '60°', '120°'],
};
