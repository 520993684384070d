// The angles of a strain rosette's gauges from the x axis, by layout, and
// the units its readings come in, by the value of the unit's choice; the
// engine turns the readings into strains.
export const rosetteAngles = {
  rectangular: ['0°', '45°', '90°'],
  delta: ['0°', '60°', '120°'],
};

export const gaugeUnits = {
  'microdeformacion': 'µε',
  'mm/m': 'mm/m',
  'adimensional': 'm/m',
};
