// What the vertex stages of Shimmer and Glint share.

uniform vec2 spikes[150];  // angle and length
uniform vec2 spikePos;
uniform vec2 spikeScale;
uniform vec2 spikeRotation;

varying float along;
varying vec2 compPos;
